// The progress meter of the installer: the window class "Pmeter", registered while the shared
// library `progbar` is loaded. WM_USER sets the range (wParam: the highest position) and
// WM_USER + 2 the position (wParam); the meter draws the part done and its percentage.
#pragma once

#include "platform/win/Types.h"

namespace progbar {

inline constexpr const char* kMeterClass = "Pmeter";
inline constexpr win::UINT kSetRange = 0x0400;  // WM_USER
inline constexpr win::UINT kSetPosition = 0x0402;

win::LRESULT MeterWndProc(win::HWND hwnd, win::UINT message, win::WPARAM wParam,
                          win::LPARAM lParam);

}  // namespace progbar
