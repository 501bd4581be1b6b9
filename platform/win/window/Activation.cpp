#include "platform/win/window/Activation.h"

#include "platform/win/input/Mouse.h"
#include "platform/win/message/MessageQueue.h"
#include "platform/win/window/Messages.h"
#include "platform/win/window/Presenter.h"
#include "platform/win/window/ShowState.h"
#include "platform/win/window/Window.h"
#include "platform/win/window/WindowObject.h"

namespace win {

namespace {

HWND g_focus = nullptr;
HWND g_active = nullptr;
bool g_appActive = false;

void SetAppActive(bool active, HWND except) {
  if (g_appActive == active) return;
  g_appActive = active;
  for (HWND top : detail::WindowTable::Get().TopLevels())
    if (top != except) SendMessageA(top, WM_ACTIVATEAPP, active ? TRUE : FALSE, 0);
}

void Activate(HWND top, WORD how) {
  if (top == g_active) return;
  HWND old = g_active;
  if (top) SetAppActive(true, nullptr);
  g_active = top;
  if (old && IsWindow(old)) {
    SendMessageA(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, static_cast<WORD>(IsIconic(old))),
                 reinterpret_cast<LPARAM>(top));
  }
  if (top && IsWindow(top) && g_active == top) {
    SendMessageA(top, WM_ACTIVATE, MAKEWPARAM(how, static_cast<WORD>(IsIconic(top))),
                 reinterpret_cast<LPARAM>(old));
  }
  if (Presenter* p = GetPresenter()) p->ActiveChanged(g_active);
}

}  // namespace

HWND SetFocus(HWND hwnd) {
  HWND old = g_focus;
  if (hwnd && !IsWindow(hwnd)) return nullptr;
  if (hwnd) {
    HWND top = detail::RootOf(hwnd);
    if (top != g_active) Activate(top, WA_ACTIVE);
    if (!IsWindow(hwnd)) return nullptr;
  }
  if (g_focus == hwnd) return old;
  HWND previous = g_focus;
  g_focus = hwnd;
  if (previous && IsWindow(previous))
    SendMessageA(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
  if (hwnd && g_focus == hwnd && IsWindow(hwnd))
    SendMessageA(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
  if (Presenter* p = GetPresenter()) p->FocusChanged(g_focus);
  return old;
}

HWND GetFocus() { return IsWindow(g_focus) ? g_focus : nullptr; }

HWND SetActiveWindow(HWND hwnd) {
  HWND old = GetActiveWindow();
  if (hwnd && !IsWindow(hwnd)) return nullptr;
  Activate(hwnd ? detail::RootOf(hwnd) : nullptr, WA_ACTIVE);
  return old;
}

HWND GetActiveWindow() { return IsWindow(g_active) ? g_active : nullptr; }

BOOL SetForegroundWindow(HWND hwnd) {
  if (!IsWindow(hwnd)) return FALSE;
  SetActiveWindow(hwnd);
  return TRUE;
}

HWND GetForegroundWindow() { return GetActiveWindow(); }

namespace detail {

void ActivateFromWindowSystem(HWND top, bool byClick) {
  if (top && !IsWindow(top)) return;
  Activate(top, byClick ? WA_CLICKACTIVE : WA_ACTIVE);
}

void ApplicationActivated(bool active) {
  if (!active) {
    Activate(nullptr, WA_INACTIVE);
    SetAppActive(false, nullptr);
  } else {
    SetAppActive(true, nullptr);
  }
}

void ForgetWindow(HWND hwnd) {
  if (g_focus && IsWithin(g_focus, hwnd)) {
    HWND focus = g_focus;
    g_focus = nullptr;
    SendMessageA(focus, WM_KILLFOCUS, 0, 0);
    if (Presenter* p = GetPresenter()) p->FocusChanged(nullptr);
  }
  HWND capture = GetCapture();
  if (capture && IsWithin(capture, hwnd)) ReleaseCapture();
  if (g_active == hwnd) {
    g_active = nullptr;
    WindowObject* w = Find(hwnd);
    HWND next = w ? w->owner : nullptr;
    if (!next) {
      for (HWND top : WindowTable::Get().TopLevels())
        if (top != hwnd && IsWindowVisible(top) && !Find(top)->destroying) next = top;
    }
    if (next)
      Activate(next, WA_ACTIVE);
    else if (Presenter* p = GetPresenter())
      p->ActiveChanged(nullptr);
  }
}

}  // namespace detail

}  // namespace win
