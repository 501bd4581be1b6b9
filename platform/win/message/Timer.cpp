#include "platform/win/message/Timer.h"

#include <algorithm>
#include <vector>

#include "platform/win/message/MessageQueue.h"
#include "platform/win/window/Messages.h"
#include "platform/win/window/WindowObject.h"

namespace win {

namespace {

struct Timer {
  HWND hwnd;
  UINT_PTR id;
  UINT interval;
  TIMERPROC proc;
  DWORD due;
};

std::vector<Timer>& Timers() {
  static std::vector<Timer> timers;
  return timers;
}

UINT_PTR g_nextThreadTimer = 0x7F00;

// Tick counts wrap; compare by signed difference.
int Remaining(const Timer& t, DWORD now) { return static_cast<int>(t.due - now); }

}  // namespace

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc) {
  if (hwnd && !detail::Find(hwnd)) return 0;
  elapseMs = std::max<UINT>(elapseMs, 1);
  auto& timers = Timers();
  DWORD now = GetTickCount();
  // Setting a timer again restarts it; a thread timer is named by the id it was given.
  for (Timer& t : timers) {
    if (t.hwnd == hwnd && t.id == id && (hwnd || id)) {
      t.interval = elapseMs;
      t.proc = proc;
      t.due = now + elapseMs;
      return id ? id : 1;
    }
  }
  if (!hwnd) id = ++g_nextThreadTimer;
  timers.push_back(Timer{hwnd, id, elapseMs, proc, now + elapseMs});
  return hwnd ? (id ? id : 1) : id;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
  auto& timers = Timers();
  auto it = std::find_if(timers.begin(), timers.end(),
                         [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
  if (it == timers.end()) return FALSE;
  timers.erase(it);
  return TRUE;
}

namespace detail {

bool TakeTimerMessage(MSG* msg, HWND filter, bool remove) {
  DWORD now = GetTickCount();
  for (Timer& t : Timers()) {
    if (Remaining(t, now) > 0) continue;
    if (filter && !(t.hwnd && IsWithin(t.hwnd, filter))) continue;
    if (t.hwnd && !Find(t.hwnd)) continue;
    *msg = MSG{};
    msg->hwnd = t.hwnd;
    msg->message = WM_TIMER;
    msg->wParam = t.id;
    msg->lParam = reinterpret_cast<LPARAM>(t.proc);
    msg->time = now;
    // Missed periods are not queued up: one message, then a full interval.
    if (remove) t.due = now + t.interval;
    return true;
  }
  return false;
}

int MillisecondsToNextTimer() {
  DWORD now = GetTickCount();
  int best = -1;
  for (const Timer& t : Timers()) {
    int r = std::max(0, Remaining(t, now));
    if (best < 0 || r < best) best = r;
  }
  return best;
}

void KillWindowTimers(HWND hwnd) {
  auto& timers = Timers();
  timers.erase(
      std::remove_if(timers.begin(), timers.end(), [&](const Timer& t) { return t.hwnd == hwnd; }),
      timers.end());
}

void ResetTimers() { Timers().clear(); }

}  // namespace detail

}  // namespace win
