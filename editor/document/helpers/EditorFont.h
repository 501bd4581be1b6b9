#pragma once
// The font the edit panes draw with, made from a font description; owns its Windows font.

#include "platform/win/gdi/Fonts.h"

class EditorFont {
 public:
  explicit EditorFont(const win::LOGFONT& description);
  EditorFont(const EditorFont&) = delete;
  EditorFont& operator=(const EditorFont&) = delete;
  virtual ~EditorFont();

  const win::LOGFONT& Description() const { return description_; }
  win::HFONT Handle() const { return handle_; }

 private:
  win::LOGFONT description_;
  win::HFONT handle_;
};
