// What a presenter (a window system backend) is told about the core's windows and asked for.
#pragma once

#include "platform/win/Types.h"

namespace win {

// Every notification is a hint to show the core's state; the core stays the truth.
class Presenter {
 public:
  virtual ~Presenter() = default;

  virtual void WindowCreated(HWND hwnd) = 0;
  virtual void WindowDestroyed(HWND hwnd) = 0;
  // Rectangle, style, visibility, enabled state, text or parent changed.
  virtual void WindowChanged(HWND hwnd) = 0;
  // Pixels of the window's backing image changed inside the client rectangle given.
  virtual void ImageChanged(HWND hwnd, const RECT& client) = 0;
  virtual void ScrollBarChanged(HWND hwnd, int bar) = 0;
  // The caret was created, moved, shown, hidden or destroyed.
  virtual void CaretChanged(HWND hwnd) = 0;
  virtual void FocusChanged(HWND gained) = 0;
  virtual void ActiveChanged(HWND active) = 0;
  virtual void CaptureChanged(HWND capture) = 0;
  virtual void CursorChanged(HCURSOR cursor) = 0;
  // The window's menu bar was set or redrawn (SetMenu, DrawMenuBar).
  virtual void MenuBarChanged(HWND) {}
  // A menu opened or closed, or its highlighted item moved (detail::CurrentMenuLoop).
  virtual void MenuLoopChanged() {}

  // Delivers the window system's pending events (as posted messages) without waiting.
  virtual void ProcessPendingEvents() = 0;
  // Waits up to the given milliseconds (-1: no limit) for an event and delivers it.
  virtual void WaitForEvents(int timeoutMs) = 0;
  virtual POINT CursorPos() = 0;
  virtual SIZE ScreenSize() = 0;
};

// The presenter the core reports to; none (the default) in unit tests and console programs.
void SetPresenter(Presenter* presenter);
Presenter* GetPresenter();

}  // namespace win
