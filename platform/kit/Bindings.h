// Handler records: (object, member function) per window message, registered message or
// control notification. Several per message all run, in the order they were bound.
#pragma once

#include "platform/kit/EventHandler.h"

namespace kit {

enum class BindKind { Message, Notification };

// Record ids are never reused; 0 is no record.
using BindingId = int;

class Bindings {
 public:
  // Records on a window; a notification record is keyed by the control's window and its code.
  static BindingId Add(win::HWND target, BindKind kind, win::UINT code, EventHandler* object,
                       HandlerFn fn);
  template <class T>
  static BindingId Add(win::HWND target, BindKind kind, win::UINT code, T* object,
                       win::LRESULT (T::*fn)(const Event&)) {
    return Add(target, kind, code, static_cast<EventHandler*>(object), AsHandler(fn));
  }
  static bool Remove(BindingId id);
  // The first record on the window with that object and function.
  static bool Remove(win::HWND target, BindKind kind, win::UINT code, EventHandler* object,
                     HandlerFn fn);
  // The record goes on with the same id on another window.
  static bool Move(BindingId id, win::HWND newTarget);
  static void RemoveAllOf(EventHandler* object);
  static void ForgetWindow(win::HWND target);
  static int Count(win::HWND target, BindKind kind, win::UINT code);

  // Runs every record bound now (records added meanwhile wait for the next event, records
  // removed meanwhile are skipped). True when one answered non-zero; result is the last such
  // answer.
  static bool Run(win::HWND target, BindKind kind, win::UINT code, const Event& event,
                  win::LRESULT& result);
};

}  // namespace kit
