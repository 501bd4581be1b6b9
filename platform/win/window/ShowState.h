// Showing, minimising, maximising, enabling.
#pragma once

#include "platform/win/Types.h"

namespace win {

// Show commands 0 to 9; answers whether the window was visible before.
BOOL ShowWindow(HWND hwnd, int command);
// The window and all its ancestors are shown.
BOOL IsWindowVisible(HWND hwnd);
BOOL IsIconic(HWND hwnd);
BOOL IsZoomed(HWND hwnd);
// Answers whether the window was disabled before.
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);

}  // namespace win
