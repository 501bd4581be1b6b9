#include "platform/win/paint/Painting.h"

#include <algorithm>

#include "platform/win/caret/Caret.h"
#include "platform/win/gdi/DeviceContext.h"
#include "platform/win/message/MessageQueue.h"
#include "platform/win/window/Geometry.h"
#include "platform/win/window/Messages.h"
#include "platform/win/window/RectFunctions.h"
#include "platform/win/window/WindowObject.h"

namespace win {

namespace {

RECT ClientBounds(const detail::WindowObject& w) { return w.image.Bounds(); }

}  // namespace

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  detail::WindowObject* w = detail::Find(hwnd);
  if (!w) return FALSE;
  RECT bounds = ClientBounds(*w);
  RECT r = rect ? *rect : bounds;
  if (!IntersectRect(&r, &r, &bounds)) return TRUE;
  UnionRect(&w->invalid, &w->invalid, &r);
  if (erase) w->eraseNeeded = true;
  return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
  detail::WindowObject* w = detail::Find(hwnd);
  if (!w) return FALSE;
  if (!rect) {
    w->invalid = RECT{};
    w->eraseNeeded = false;
    return TRUE;
  }
  // One rectangle cannot hold a hole: only a cut that leaves a rectangle is made.
  RECT& inv = w->invalid;
  RECT cut;
  if (!IntersectRect(&cut, &inv, rect)) return TRUE;
  bool fullWidth = cut.left <= inv.left && cut.right >= inv.right;
  bool fullHeight = cut.top <= inv.top && cut.bottom >= inv.bottom;
  if (fullWidth && fullHeight)
    inv = RECT{};
  else if (fullWidth && cut.top <= inv.top)
    inv.top = cut.bottom;
  else if (fullWidth && cut.bottom >= inv.bottom)
    inv.bottom = cut.top;
  else if (fullHeight && cut.left <= inv.left)
    inv.left = cut.right;
  else if (fullHeight && cut.right >= inv.right)
    inv.right = cut.left;
  if (IsRectEmpty(&inv)) {
    inv = RECT{};
    w->eraseNeeded = false;
  }
  return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL) {
  detail::WindowObject* w = detail::Find(hwnd);
  if (!w) return FALSE;
  if (rect) *rect = w->invalid;
  return IsRectEmpty(&w->invalid) ? FALSE : TRUE;
}

BOOL UpdateWindow(HWND hwnd) {
  detail::WindowObject* w = detail::Find(hwnd);
  if (!w) return FALSE;
  if (!w->Visible()) return TRUE;
  if (!IsRectEmpty(&w->invalid)) SendMessageA(hwnd, WM_PAINT, 0, 0);
  // The children's invalid areas are painted too, after their parent.
  if ((w = detail::Find(hwnd))) {
    std::vector<HWND> children = w->children;
    for (HWND c : children) UpdateWindow(c);
  }
  return TRUE;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
  detail::WindowObject* w = detail::Find(hwnd);
  if (!w || !ps) return nullptr;
  *ps = PAINTSTRUCT{};
  RECT area = w->invalid;
  bool erase = w->eraseNeeded;
  w->invalid = RECT{};
  w->eraseNeeded = false;
  HDC hdc = detail::OpenWindowDC(hwnd, area);
  ps->hdc = hdc;
  ps->rcPaint = area;
  ps->fErase = FALSE;
  if (erase && !IsRectEmpty(&area)) {
    ps->fErase = SendMessageA(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0) ? FALSE : TRUE;
  }
  return hdc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* ps) {
  if (!ps) return FALSE;
  detail::CloseDC(ps->hdc);
  return TRUE;
}

HDC GetDC(HWND hwnd) {
  detail::WindowObject* w = detail::Find(hwnd);
  if (!w) return nullptr;
  return detail::OpenWindowDC(hwnd, ClientBounds(*w));
}

int ReleaseDC(HWND, HDC hdc) {
  detail::DeviceContext* dc = detail::FindDC(hdc);
  if (!dc || dc->memory) return 0;
  detail::CloseDC(hdc);
  return 1;
}

BOOL ScrollWindow(HWND hwnd, int dx, int dy, const RECT* scroll, const RECT* clip) {
  detail::WindowObject* w = detail::Find(hwnd);
  if (!w) return FALSE;
  RECT bounds = ClientBounds(*w);
  RECT area = scroll ? *scroll : bounds;
  RECT limit = clip ? *clip : bounds;
  IntersectRect(&area, &area, &bounds);
  IntersectRect(&limit, &limit, &bounds);
  // The invalid area moves with the pixels; as one rectangle it covers both places.
  if (!IsRectEmpty(&w->invalid)) {
    RECT shifted = w->invalid;
    OffsetRect(&shifted, dx, dy);
    if (IntersectRect(&shifted, &shifted, &bounds)) UnionRect(&w->invalid, &w->invalid, &shifted);
  }
  w->image.Move(area, dx, dy, limit);
  // What the move did not fill: the scrolled area minus its moved copy, inside the clip.
  RECT target;
  IntersectRect(&target, &area, &limit);
  RECT moved = area;
  OffsetRect(&moved, dx, dy);
  IntersectRect(&moved, &moved, &target);
  if (IsRectEmpty(&moved)) {
    InvalidateRect(hwnd, &target, TRUE);
  } else {
    if (moved.left > target.left) {
      RECT r{target.left, target.top, moved.left, target.bottom};
      InvalidateRect(hwnd, &r, TRUE);
    }
    if (moved.right < target.right) {
      RECT r{moved.right, target.top, target.right, target.bottom};
      InvalidateRect(hwnd, &r, TRUE);
    }
    if (moved.top > target.top) {
      RECT r{target.left, target.top, target.right, moved.top};
      InvalidateRect(hwnd, &r, TRUE);
    }
    if (moved.bottom < target.bottom) {
      RECT r{target.left, moved.bottom, target.right, target.bottom};
      InvalidateRect(hwnd, &r, TRUE);
    }
  }
  detail::OffsetCaret(hwnd, dx, dy, area);
  if (!scroll) {
    if ((w = detail::Find(hwnd))) {
      std::vector<HWND> children = w->children;
      for (HWND c : children) {
        detail::WindowObject* cw = detail::Find(c);
        if (!cw) continue;
        RECT r = cw->rect;
        OffsetRect(&r, dx, dy);
        detail::PlaceWindow(c, r);
      }
    }
  }
  detail::ReportImageChanged(hwnd);
  return TRUE;
}

namespace detail {

bool TakePaintMessage(MSG* msg, HWND filter) {
  for (HWND hwnd : WindowTable::Get().All()) {
    WindowObject* w = Find(hwnd);
    if (!w || IsRectEmpty(&w->invalid) || !w->Visible()) continue;
    if (filter && !IsWithin(hwnd, filter)) continue;
    *msg = MSG{};
    msg->hwnd = hwnd;
    msg->message = WM_PAINT;
    return true;
  }
  return false;
}

}  // namespace detail

}  // namespace win
