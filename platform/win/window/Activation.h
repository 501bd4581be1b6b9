// Keyboard focus and the active (foreground) top-level window.
#pragma once

#include "platform/win/Types.h"

namespace win {

// Sends WM_KILLFOCUS and WM_SETFOCUS, activating the window's top-level window first.
// Answers the window that had the focus.
HWND SetFocus(HWND hwnd);
HWND GetFocus();
// Sends WM_ACTIVATE to both windows (and WM_ACTIVATEAPP when the program becomes active).
HWND SetActiveWindow(HWND hwnd);
HWND GetActiveWindow();
BOOL SetForegroundWindow(HWND hwnd);
HWND GetForegroundWindow();

namespace detail {
// The window system activated (or, with nullptr, deactivated) the program's window.
void ActivateFromWindowSystem(HWND top, bool byClick);
void ApplicationActivated(bool active);
// Takes the focus, activation and capture away from a window that is being destroyed.
void ForgetWindow(HWND hwnd);
}  // namespace detail

}  // namespace win
