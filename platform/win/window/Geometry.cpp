#include "platform/win/window/Geometry.h"

#include <algorithm>

#include "platform/win/message/MessageQueue.h"
#include "platform/win/paint/Painting.h"
#include "platform/win/window/Messages.h"
#include "platform/win/window/Presenter.h"
#include "platform/win/window/RectFunctions.h"
#include "platform/win/window/ShowState.h"
#include "platform/win/window/Styles.h"
#include "platform/win/window/SystemMetrics.h"
#include "platform/win/window/Window.h"
#include "platform/win/window/WindowObject.h"

namespace win {

namespace detail {

// Sets the rectangle, keeps the image, asks for the uncovered parts and tells the window.
void PlaceWindow(HWND hwnd, RECT rect) {
  WindowObject* w = Find(hwnd);
  if (!w) return;
  if (rect.right < rect.left) rect.right = rect.left;
  if (rect.bottom < rect.top) rect.bottom = rect.top;
  RECT oldRect = w->rect;
  RECT oldClient = ClientAreaInWindow(*w);
  w->rect = rect;
  RECT client = ClientAreaInWindow(*w);
  int oldW = oldClient.right - oldClient.left, oldH = oldClient.bottom - oldClient.top;
  int newW = client.right - client.left, newH = client.bottom - client.top;
  bool sized = oldW != newW || oldH != newH;
  bool moved = oldRect.left != rect.left || oldRect.top != rect.top;
  if (sized) {
    w->image.Resize(newW, newH, RGB(255, 255, 255));
    // What was invalid beyond the new edges is gone with them.
    RECT bounds = w->image.Bounds();
    if (!IntersectRect(&w->invalid, &w->invalid, &bounds)) w->eraseNeeded = false;
    UINT cs = w->windowClass->style;
    bool whole = ((cs & CS_HREDRAW) && oldW != newW) || ((cs & CS_VREDRAW) && oldH != newH);
    if (whole) {
      InvalidateRect(hwnd, nullptr, TRUE);
    } else {
      RECT right{oldW, 0, newW, newH}, bottom{0, oldH, newW, newH};
      if (newW > oldW) InvalidateRect(hwnd, &right, TRUE);
      if (newH > oldH) InvalidateRect(hwnd, &bottom, TRUE);
    }
  }
  if (Presenter* p = GetPresenter()) p->WindowChanged(hwnd);
  // The window system may have placed it elsewhere meanwhile, telling the window already (which
  // may have gone then): the messages below say where it is now.
  if (!(w = Find(hwnd))) return;
  client = ClientAreaInWindow(*w);
  newW = client.right - client.left;
  newH = client.bottom - client.top;
  sized = oldW != newW || oldH != newH;
  moved = oldRect.left != w->rect.left || oldRect.top != w->rect.top;
  if (moved) {
    POINT origin{};
    ClientToScreen(hwnd, &origin);
    if (w->IsChild()) ScreenToClient(w->parent, &origin);
    SendMessageA(hwnd, WM_MOVE, 0,
                 MAKELPARAM(static_cast<WORD>(origin.x), static_cast<WORD>(origin.y)));
  }
  if (sized && IsWindow(hwnd)) {
    WPARAM kind = IsIconic(hwnd) ? SIZE_MINIMIZED : IsZoomed(hwnd) ? SIZE_MAXIMIZED : SIZE_RESTORED;
    SendMessageA(hwnd, WM_SIZE, kind, MAKELPARAM(static_cast<WORD>(newW), static_cast<WORD>(newH)));
  }
}

}  // namespace detail

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
  if (!rect) return FALSE;
  if (hwnd == GetDesktopWindow()) {
    *rect = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return TRUE;
  }
  detail::WindowObject* w = detail::Find(hwnd);
  if (!w) return FALSE;
  POINT origin{};
  if (w->IsChild()) origin = detail::ClientOriginOnScreen(w->parent);
  *rect = w->rect;
  OffsetRect(rect, origin.x, origin.y);
  return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* rect) {
  if (!rect) return FALSE;
  if (hwnd == GetDesktopWindow()) return GetWindowRect(hwnd, rect);
  detail::WindowObject* w = detail::Find(hwnd);
  if (!w) return FALSE;
  RECT c = detail::ClientAreaInWindow(*w);
  *rect = RECT{0, 0, c.right - c.left, c.bottom - c.top};
  return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL) {
  if (!detail::Find(hwnd)) return FALSE;
  detail::PlaceWindow(hwnd, RECT{x, y, x + width, y + height});
  return TRUE;
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
  detail::WindowObject* w = detail::Find(hwnd);
  if (!w) return FALSE;
  RECT r = w->rect;
  if (!(flags & SWP_NOMOVE)) OffsetRect(&r, x - r.left, y - r.top);
  if (!(flags & SWP_NOSIZE)) {
    r.right = r.left + width;
    r.bottom = r.top + height;
  }
  if (!(flags & SWP_NOZORDER) && w->IsChild()) {
    if (detail::WindowObject* p = detail::Find(w->parent)) {
      auto& s = p->children;
      s.erase(std::remove(s.begin(), s.end(), hwnd), s.end());
      auto after = std::find(s.begin(), s.end(), insertAfter);
      if (insertAfter == HWND_BOTTOM)
        s.push_back(hwnd);
      else if (after != s.end())
        s.insert(after + 1, hwnd);
      else
        s.insert(s.begin(), hwnd);
    }
  }
  detail::PlaceWindow(hwnd, r);
  if (flags & SWP_SHOWWINDOW) ShowWindow(hwnd, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
  if (flags & SWP_HIDEWINDOW) ShowWindow(hwnd, SW_HIDE);
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* point) {
  if (!point || !detail::Find(hwnd)) return FALSE;
  POINT o = detail::ClientOriginOnScreen(hwnd);
  point->x += o.x;
  point->y += o.y;
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* point) {
  if (!point || !detail::Find(hwnd)) return FALSE;
  POINT o = detail::ClientOriginOnScreen(hwnd);
  point->x -= o.x;
  point->y -= o.y;
  return TRUE;
}

}  // namespace win
