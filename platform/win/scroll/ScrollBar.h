// The scroll bars of WS_HSCROLL and WS_VSCROLL windows: range, thumb and the requests they send.
#pragma once

#include "platform/win/Types.h"

namespace win {

inline constexpr int SB_HORZ = 0;
inline constexpr int SB_VERT = 1;
inline constexpr int SB_CTL = 2;

// Positions are 0 to 32767. A bar whose range is empty stays in place, disabled, so the
// client area never changes size under the program.
BOOL SetScrollRange(HWND hwnd, int bar, int min, int max, BOOL redraw);
BOOL GetScrollRange(HWND hwnd, int bar, int* min, int* max);
// Cut to the range; answers the previous position.
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw);
int GetScrollPos(HWND hwnd, int bar);

namespace detail {
// The presenter's scroll bar was used: WM_HSCROLL or WM_VSCROLL with the request and, for
// thumb requests, the 16-bit thumb position. The program's own changes never come this way.
void PostScrollRequest(HWND hwnd, int bar, WORD request, int thumb);
}  // namespace detail

}  // namespace win
