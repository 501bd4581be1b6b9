// Message boxes, beeps, the wait cursor and the present key state through Qt.
#pragma once

#include "platform/win/Backend.h"

namespace qt {

class QtBackend : public win::Backend {
 public:
  int MessageBox(win::HWND owner, win::LPCSTR text, win::LPCSTR caption, win::UINT style) override;
  void MessageBeep(win::UINT type) override;
  void ShowWaitCursor(win::HWND window, bool on) override;
  // The last key events seen: Qt offers no query of the keyboard's present state.
  win::SHORT GetAsyncKeyState(int virtualKey) override;

 private:
  int waitLevel_ = 0;
};

}  // namespace qt
