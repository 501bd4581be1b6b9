#include "platform/win/window/ShowState.h"

#include "platform/win/message/MessageQueue.h"
#include "platform/win/paint/Painting.h"
#include "platform/win/window/Activation.h"
#include "platform/win/window/Geometry.h"
#include "platform/win/window/Messages.h"
#include "platform/win/window/Presenter.h"
#include "platform/win/window/Styles.h"
#include "platform/win/window/SystemMetrics.h"
#include "platform/win/window/Window.h"
#include "platform/win/window/WindowObject.h"

namespace win {

namespace {

void SetVisible(HWND hwnd, bool visible) {
  detail::WindowObject* w = detail::Find(hwnd);
  if (!w || ((w->style & WS_VISIBLE) != 0) == visible) return;
  if (visible)
    w->style |= WS_VISIBLE;
  else
    w->style &= ~WS_VISIBLE;
  if (Presenter* p = GetPresenter()) p->WindowChanged(hwnd);
  SendMessageA(hwnd, WM_SHOWWINDOW, visible ? TRUE : FALSE, 0);
  if (!IsWindow(hwnd)) return;
  if (visible) {
    InvalidateRect(hwnd, nullptr, TRUE);
  } else {
    HWND focus = GetFocus();
    if (focus && detail::IsWithin(focus, hwnd)) SetFocus(w->IsChild() ? w->parent : nullptr);
  }
}

RECT MaximizedRect(const detail::WindowObject& w) {
  RECT r{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  if (w.IsChild()) {
    // A maximised child's frame lies outside its parent: its client area is the parent's.
    GetClientRect(w.parent, &r);
    RECT in = detail::NonClientInsets(w);
    r = RECT{r.left - in.left, r.top - in.top, r.right + in.right, r.bottom + in.bottom};
  }
  return r;
}

// Places the window for its new show state; it hears WM_SIZE with the state even where its
// size stays the same.
void PlaceInState(HWND hwnd, RECT rect, WPARAM kind) {
  detail::WindowObject* w = detail::Find(hwnd);
  if (!w) return;
  bool sized = rect.right - rect.left != w->rect.right - w->rect.left ||
               rect.bottom - rect.top != w->rect.bottom - w->rect.top;
  detail::PlaceWindow(hwnd, rect);
  if (sized || !IsWindow(hwnd)) return;
  RECT c;
  GetClientRect(hwnd, &c);
  SendMessageA(hwnd, WM_SIZE, kind,
               MAKELPARAM(static_cast<WORD>(c.right), static_cast<WORD>(c.bottom)));
}

void Activate(HWND hwnd) {
  detail::WindowObject* w = detail::Find(hwnd);
  if (w && !w->IsChild()) SetActiveWindow(hwnd);
}

}  // namespace

BOOL ShowWindow(HWND hwnd, int command) {
  detail::WindowObject* w = detail::Find(hwnd);
  if (!w) return FALSE;
  BOOL wasVisible = (w->style & WS_VISIBLE) ? TRUE : FALSE;
  bool minimized = (w->style & WS_MINIMIZE) != 0, maximized = (w->style & WS_MAXIMIZE) != 0;
  switch (command) {
    case SW_HIDE:
      SetVisible(hwnd, false);
      break;
    case SW_SHOWNORMAL:
    case SW_SHOWNOACTIVATE:
    case SW_RESTORE:
      if (minimized && command == SW_RESTORE && w->restoreMaximized) {
        w->style = (w->style | WS_MAXIMIZE) & ~WS_MINIMIZE;
        PlaceInState(hwnd, MaximizedRect(*w), SIZE_MAXIMIZED);
      } else if (minimized || maximized) {
        w->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
        PlaceInState(hwnd, w->restoreRect, SIZE_RESTORED);
      }
      SetVisible(hwnd, true);
      if (command != SW_SHOWNOACTIVATE) Activate(hwnd);
      break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
      if (!minimized) {
        if (!maximized) w->restoreRect = w->rect;
        w->restoreMaximized = maximized;
        w->style = (w->style | WS_MINIMIZE) & ~WS_MAXIMIZE;
        if (Presenter* p = GetPresenter()) p->WindowChanged(hwnd);
        SendMessageA(hwnd, WM_SIZE, SIZE_MINIMIZED, 0);
      }
      SetVisible(hwnd, true);
      if (command == SW_SHOWMINIMIZED) Activate(hwnd);
      break;
    case SW_SHOWMAXIMIZED:
      if (!maximized) {
        if (!minimized) w->restoreRect = w->rect;
        w->style = (w->style | WS_MAXIMIZE) & ~WS_MINIMIZE;
        PlaceInState(hwnd, MaximizedRect(*w), SIZE_MAXIMIZED);
      }
      SetVisible(hwnd, true);
      Activate(hwnd);
      break;
    case SW_SHOW:
      SetVisible(hwnd, true);
      Activate(hwnd);
      break;
    case SW_SHOWNA:
      SetVisible(hwnd, true);
      break;
    default:
      return wasVisible;
  }
  return wasVisible;
}

BOOL IsWindowVisible(HWND hwnd) {
  detail::WindowObject* w = detail::Find(hwnd);
  return w && w->Visible() ? TRUE : FALSE;
}

BOOL IsIconic(HWND hwnd) {
  detail::WindowObject* w = detail::Find(hwnd);
  return w && (w->style & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hwnd) {
  detail::WindowObject* w = detail::Find(hwnd);
  return w && (w->style & WS_MAXIMIZE) ? TRUE : FALSE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  detail::WindowObject* w = detail::Find(hwnd);
  if (!w) return FALSE;
  BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
  if (static_cast<bool>(enable) == !wasDisabled) return wasDisabled;
  if (enable)
    w->style &= ~WS_DISABLED;
  else
    w->style |= WS_DISABLED;
  if (!enable) {
    HWND focus = GetFocus();
    if (focus && detail::IsWithin(focus, hwnd)) SetFocus(nullptr);
  }
  if (Presenter* p = GetPresenter()) p->WindowChanged(hwnd);
  SendMessageA(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
  return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
  detail::WindowObject* w = detail::Find(hwnd);
  return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

}  // namespace win
