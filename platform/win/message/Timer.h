// Timers that arrive as WM_TIMER or call a timer procedure.
#pragma once

#include "platform/win/Types.h"

namespace win {

using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);

// With a window, the id is the caller's; without one, a new id is returned unless the id names
// a live thread timer. Setting a timer again restarts it. 0 on failure.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT_PTR id);

namespace detail {
// The next due timer matching the filter as a WM_TIMER message; with remove it is restarted.
bool TakeTimerMessage(MSG* msg, HWND filter, bool remove);
// Milliseconds until the next timer is due (0 when one is due), -1 with no timer.
int MillisecondsToNextTimer();
void KillWindowTimers(HWND hwnd);
void ResetTimers();
}  // namespace detail

}  // namespace win
