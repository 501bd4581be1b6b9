// Input and window-system events as they enter the core: from the presenter, or from tests.
#pragma once

#include "platform/win/Types.h"

namespace win::input {

struct KeyEvent {
  int virtualKey = 0;
  bool down = true;
  int scanCode = 0;
  bool extended = false;
  int typed = -1;        // the ANSI byte the window system typed with a key-down, -1 for none
  bool refused = false;  // it typed a character that has no ANSI byte
};

// Posts WM_KEYDOWN/WM_KEYUP (WM_SYSKEY* while Alt is down without Ctrl, and for F10) to the
// focus window, else the active window, with the key data: repeat count 1, scan code, bit 24
// extended, bit 29 Alt, bit 30 previous state (so auto-repeat shows), bit 31 transition.
void PostKey(const KeyEvent& key);
// Posts a mouse message to the capturing window, else to the window under the pointer (not
// when disabled), in its client coordinates as signed 16-bit values with the MK_ flags. A
// double click becomes WM_xBUTTONDBLCLK only for a CS_DBLCLKS class, else a press.
void PostMouse(UINT message, HWND under, POINT screen, bool doubleClick = false);
void SetCursorPosition(POINT screen);

// The window system asks to close a top-level window: WM_CLOSE; false when it still exists.
bool RequestClose(HWND hwnd);
// WM_QUERYENDSESSION to every top-level window, then WM_ENDSESSION with the verdict.
bool QueryEndSession();
// The user moved or sized a top-level window.
void MovedByUser(HWND hwnd, const RECT& rect);
void WindowActivated(HWND top, bool byClick);
void ApplicationActivated(bool active);
// Presenter's view of the lock lights.
void SetLockStates(bool numLock, bool capsLock);

}  // namespace win::input
