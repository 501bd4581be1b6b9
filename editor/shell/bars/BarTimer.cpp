/*
 * Counts the live bars and, while there are any, owns one kit timer and one list of heap-allocated
 * callbacks. A timer event passes through BarTimerHost to BarTimerTick, which walks the list. A
 * bar must be counted in before it registers, since registration is dropped while no list exists.
 */
#include "editor/shell/bars/BarTimer.h"

#include <memory>

#include "editor/shell/bars/PtrList.h"
#include "platform/kit/EventHandler.h"
#include "platform/kit/Timer.h"

namespace {

struct TickEntry {
  ControlBar* object;
  BarTickHandler handler;
};

class BarTimerHost : public kit::EventHandler {
 public:
  void OnTimer() { BarTimerTick(); }
};

struct Shared {
  int bars = 0;
  BarTimerHost host;
  std::unique_ptr<kit::Timer> timer;
  std::unique_ptr<PtrList> registry;
};

Shared& State() {
  static Shared shared;
  return shared;
}

}  // namespace

void BarTimerAddUser() {
  Shared& s = State();
  if (s.bars++ == 0) {
    s.timer = std::make_unique<kit::Timer>(&s.host, &BarTimerHost::OnTimer, 200);
    s.registry = std::make_unique<PtrList>();
  }
}

void BarTimerRemoveUser() {
  Shared& s = State();
  // A surplus call at zero is ignored, so the count cannot go negative; with two bars the first
  // removal leaves 1 and the timer keeps running.
  if (s.bars == 0 || --s.bars > 0) return;
  s.timer.reset();
  if (s.registry)
    while (auto* entry = static_cast<TickEntry*>(s.registry->RemoveFirst())) delete entry;
  s.registry.reset();
}

int BarCount() { return State().bars; }

void RegisterBarTick(ControlBar* object, BarTickHandler handler) {
  Shared& s = State();
  if (!handler || !s.registry) return;
  s.registry->Append(new TickEntry{object, handler});
}

void UnregisterBarTick(ControlBar* object, BarTickHandler handler) {
  Shared& s = State();
  if (!handler || !s.registry) return;
  for (PtrList::Node* n = s.registry->Head(); n != s.registry->Sentinel(); n = n->next) {
    auto* entry = static_cast<TickEntry*>(n->item);
    // Removes the first match only, so a pair registered twice has to be unregistered twice.
    if (entry->object == object && entry->handler == handler) {
      s.registry->Remove(n);
      delete entry;
      return;
    }
  }
}

void BarTimerTick() {
  Shared& s = State();
  if (!s.registry) return;
  // The iterator steps past an entry before it runs, so a handler may unregister itself.
  PtrList::Iterator it(*s.registry);
  while (auto* entry = static_cast<TickEntry*>(it.Next())) (entry->object->*entry->handler)();
}
