#pragma once

#include <memory>

// Where the text store puts copied text and finds text to paste; the
// program's clipboard object fills this in.
class TextClipboard {
 public:
  virtual ~TextClipboard() = default;
  // Puts a NUL-terminated text of the given mark type (1 lines, 2 stream,
  // 3 column, 5 shift-key) on the clipboard; 1 when done.
  virtual int Put(const char* text, int blockType) = 0;
  // 1 when there is text to paste.
  virtual int HasText() { return 0; }
  // A copy of the text, NUL-terminated; null when there is none.
  virtual std::unique_ptr<char[]> GetText() { return nullptr; }
  // The mark type the text came from; 5 for text of another program.
  virtual int BlockType() { return 5; }
};
