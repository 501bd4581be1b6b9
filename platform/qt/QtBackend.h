// Message boxes, beeps, the wait cursor and the present key state through Qt.
#pragma once

#include "platform/win/Backend.h"

namespace qt {

class QtBackend : public win::Backend {
 public:
  int MessageBox(win::HWND owner, win::LPCSTR text, win::LPCSTR caption, win::UINT style) override;
  void MessageBeep(win::UINT type) override;
  void ShowWaitCursor(win::HWND window, bool on) override;
  // On X11 the keyboard's present state (the keymap query); elsewhere the last key events seen.
  win::SHORT GetAsyncKeyState(int virtualKey) override;

 private:
  int waitLevel_ = 0;
};

}  // namespace qt
