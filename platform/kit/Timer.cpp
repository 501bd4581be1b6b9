/*
 * Connects system timers to handler methods. The timers have no window, so Tick receives just an
 * id and finds its object in a shared map, which the constructor fills and the destructor clears.
 */
#include "platform/kit/Timer.h"

#include <map>

#include "platform/win/Gui.h"

namespace kit {

namespace {
std::map<win::UINT_PTR, Timer*>& Timers() {
  static std::map<win::UINT_PTR, Timer*> timers;
  return timers;
}
}  // namespace

Timer::Timer(EventHandler* object, TimerFn handler, win::UINT intervalMs, int)
    : object_(object),
      handler_(handler),
      interval_(intervalMs),
      alive_(std::make_shared<bool>(true)) {
  id_ = win::SetTimer(nullptr, 0, interval_, &Tick);
  if (id_) Timers()[id_] = this;
}

Timer::~Timer() {
  *alive_ = false;
  if (id_) {
    win::KillTimer(nullptr, id_);
    Timers().erase(id_);
  }
}

void Timer::SetInterval(win::UINT intervalMs) {
  interval_ = intervalMs;
  // Passing the existing id restarts that timer, so the map key stays valid.
  if (id_) win::SetTimer(nullptr, id_, interval_, &Tick);
}

int Timer::Count() { return static_cast<int>(Timers().size()); }

void Timer::Tick(win::HWND, win::UINT, win::UINT_PTR id, win::DWORD) {
  auto it = Timers().find(id);
  if (it == Timers().end()) return;  // deleted since the message was made
  Timer* timer = it->second;
  // Ticks that arrive while the handler pumps messages are dropped, not saved up.
  if (timer->calling_ || !timer->object_ || !timer->handler_) return;
  // This copy keeps the flag readable after the handler deletes the timer.
  std::shared_ptr<bool> alive = timer->alive_;
  timer->calling_ = true;
  (timer->object_->*timer->handler_)();
  if (*alive) timer->calling_ = false;  // the handler may have deleted its timer
}

}  // namespace kit
