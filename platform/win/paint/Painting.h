// Invalid areas, WM_PAINT, window device contexts and scrolling a window's content.
#pragma once

#include "platform/win/Types.h"

namespace win {

struct PAINTSTRUCT {
  HDC hdc = nullptr;
  BOOL fErase = FALSE;  // TRUE when WM_ERASEBKGND was not answered
  RECT rcPaint;
  BOOL fRestore = FALSE;
  BOOL fIncUpdate = FALSE;
  BYTE rgbReserved[32] = {};
};

// A null rectangle means the whole client area; the invalid area is kept as one rectangle.
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);
BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase);
// Sends WM_PAINT at once to the window and then its children where something is invalid.
BOOL UpdateWindow(HWND hwnd);
// Clips to the invalid area, sends WM_ERASEBKGND when asked for, validates.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps);
// Draws on the backing image at any time; shown when released.
HDC GetDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC hdc);
// Moves the pixels of scroll (whole client when null) inside clip (whole client when null) and
// invalidates what was uncovered; the invalid area and the caret move along. Without a scroll
// rectangle the child windows move too.
BOOL ScrollWindow(HWND hwnd, int dx, int dy, const RECT* scroll, const RECT* clip);

namespace detail {
// A WM_PAINT for the first visible window with an invalid area inside the filter.
bool TakePaintMessage(MSG* msg, HWND filter);
}  // namespace detail

}  // namespace win
