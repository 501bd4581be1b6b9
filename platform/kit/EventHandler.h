// The base of every object that receives kit events, and the event record handlers get.
#pragma once

#include "platform/win/Types.h"

namespace kit {

struct Event {
  win::HWND hwnd = nullptr;
  win::UINT message = 0;
  win::WPARAM wParam = 0;
  win::LPARAM lParam = 0;
};

// Any object may handle messages of any kit window: its (object, member function) records
// are bound per message or notification. The destructor removes every record of the object,
// so a record never outlives its object.
class EventHandler {
 public:
  EventHandler() = default;
  EventHandler(const EventHandler&) = delete;
  EventHandler& operator=(const EventHandler&) = delete;
  virtual ~EventHandler();

  // The handler slot: events sent to the object itself (0 when not handled).
  virtual win::LRESULT HandleEvent(const Event& event);
};

// A handler answers non-zero when it handled the event; then no default processing follows.
using HandlerFn = win::LRESULT (EventHandler::*)(const Event&);

template <class T>
HandlerFn AsHandler(win::LRESULT (T::*fn)(const Event&)) {
  return static_cast<HandlerFn>(fn);
}

}  // namespace kit
