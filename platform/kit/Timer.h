// Kit timers: (object, handler, interval) on the program's thread. A handler may delete its
// own timer and pump messages; while it runs, its timer does not call it again.
#pragma once

#include <memory>

#include "platform/kit/EventHandler.h"

namespace kit {

using TimerFn = void (EventHandler::*)();

class Timer {
 public:
  template <class T>
  Timer(T* object, void (T::*handler)(), win::UINT intervalMs)
      : Timer(static_cast<EventHandler*>(object), static_cast<TimerFn>(handler), intervalMs, 0) {}
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  bool Running() const { return id_ != 0; }
  win::UINT Interval() const { return interval_; }
  // Restarts the timer with the new interval.
  void SetInterval(win::UINT intervalMs);

  // Timers alive now (for tests and leak checks).
  static int Count();

 private:
  Timer(EventHandler* object, TimerFn handler, win::UINT intervalMs, int);
  static void Tick(win::HWND, win::UINT, win::UINT_PTR id, win::DWORD);

  EventHandler* object_;
  TimerFn handler_;
  win::UINT interval_;
  win::UINT_PTR id_ = 0;
  bool calling_ = false;
  std::shared_ptr<bool> alive_;
};

}  // namespace kit
