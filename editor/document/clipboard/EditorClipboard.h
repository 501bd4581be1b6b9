#pragma once
// The program's one clipboard: text as CF_TEXT and CF_OEMTEXT, with the mark
// type it came from under the private format "VexaPrivate".

#include "editor/document/text/TextClipboard.h"
#include "platform/win/Types.h"

class EditorClipboard : public TextClipboard {
 public:
  explicit EditorClipboard(win::HWND owner);
  ~EditorClipboard() override;
  EditorClipboard(const EditorClipboard&) = delete;
  EditorClipboard& operator=(const EditorClipboard&) = delete;

  // Empties the clipboard, then puts the type (4 bytes, little-endian), the
  // text as CF_TEXT and the same bytes as CF_OEMTEXT; each step opens the
  // clipboard itself and is skipped when it cannot. 1.
  int Put(const char* text, int blockType) override;
  int HasText() override;
  std::unique_ptr<char[]> GetText() override;
  int BlockType() override;

  unsigned PrivateFormat() const { return privateFormat_; }

 private:
  void PutBytes(unsigned format, const void* bytes, std::size_t size);

  win::HWND owner_;
  unsigned privateFormat_;
};
