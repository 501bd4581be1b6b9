// Window and client rectangles, moving and sizing, and coordinate conversion.
#pragma once

#include "platform/win/Types.h"

namespace win {

// On the screen.
BOOL GetWindowRect(HWND hwnd, RECT* rect);
// Always (0, 0, width, height) of the client area.
BOOL GetClientRect(HWND hwnd, RECT* rect);
// Children in the parent's client coordinates, top-level windows on the screen.
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags);
BOOL ClientToScreen(HWND hwnd, POINT* point);
BOOL ScreenToClient(HWND hwnd, POINT* point);

namespace detail {
// Sets a window's rectangle (in its parent's client coordinates): keeps the image, invalidates
// what was uncovered, sends WM_MOVE and WM_SIZE as they apply.
void PlaceWindow(HWND hwnd, RECT rect);
}  // namespace detail

}  // namespace win
