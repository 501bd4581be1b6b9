// "SCROLLBAR": a scroll bar of its own window (the SB_CTL bar), painted here, reporting to its
// parent as WM_HSCROLL or WM_VSCROLL with itself as lParam.
#include <algorithm>

#include "platform/win/controls/ControlSupport.h"
#include "platform/win/controls/Controls.h"
#include "platform/win/controls/SystemClasses.h"
#include "platform/win/gdi/DeviceContext.h"
#include "platform/win/gdi/Drawing.h"
#include "platform/win/input/Mouse.h"
#include "platform/win/input/VirtualKeys.h"
#include "platform/win/message/MessageQueue.h"
#include "platform/win/paint/Painting.h"
#include "platform/win/scroll/ScrollBar.h"
#include "platform/win/window/Activation.h"
#include "platform/win/window/Geometry.h"
#include "platform/win/window/Messages.h"
#include "platform/win/window/ShowState.h"
#include "platform/win/window/Styles.h"
#include "platform/win/window/SystemMetrics.h"
#include "platform/win/window/Window.h"
#include "platform/win/window/WindowObject.h"

namespace win::detail {

namespace {

struct BarState {
  bool dragging = false;
  int dragOffset = 0;  // pointer to thumb start, along the bar
  int trackPos = 0;
};

ControlStates<BarState>& States() {
  static ControlStates<BarState> states;
  return states;
}

bool Vertical(HWND hwnd) {
  WindowObject* w = Find(hwnd);
  return w && (w->style & SBS_VERT);
}

struct Parts {
  int length;  // along the bar
  int arrow;   // each arrow's size
  int thumbStart, thumbSize;
};

Parts Measure(HWND hwnd, int pos) {
  RECT rc;
  GetClientRect(hwnd, &rc);
  bool vertical = Vertical(hwnd);
  Parts p;
  p.length = vertical ? rc.bottom : rc.right;
  int across = vertical ? rc.right : rc.bottom;
  p.arrow = std::min(across, p.length / 2);
  int min = 0, max = 0;
  GetScrollRange(hwnd, SB_CTL, &min, &max);
  int trough = p.length - 2 * p.arrow;
  p.thumbSize = max > min ? std::min(trough, std::max(8, across)) : 0;
  int travel = trough - p.thumbSize;
  p.thumbStart = p.arrow + (max > min ? (pos - min) * travel / (max - min) : 0);
  return p;
}

void Request(HWND hwnd, WORD request, int thumb = 0) {
  HWND parent = GetParent(hwnd);
  if (!parent) return;
  SendMessageA(parent, Vertical(hwnd) ? WM_VSCROLL : WM_HSCROLL,
               MAKEWPARAM(request, static_cast<WORD>(std::clamp(thumb, 0, 0xFFFF))),
               reinterpret_cast<LPARAM>(hwnd));
}

RECT Along(HWND hwnd, int from, int to) {
  RECT rc;
  GetClientRect(hwnd, &rc);
  return Vertical(hwnd) ? RECT{0, from, rc.right, to} : RECT{from, 0, to, rc.bottom};
}

void Arrow(HDC dc, const RECT& r, bool vertical, bool forward) {
  FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
  DrawEdge3D(dc, r, false);
  int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
  HBRUSH ink = GetSysColorBrush(COLOR_BTNTEXT);
  for (int i = 0; i < 4; ++i) {
    int k = forward ? 3 - i : i;  // the tip points the way the arrow scrolls
    RECT row = vertical ? RECT{cx - k, cy - 2 + i, cx + k + 1, cy - 1 + i}
                        : RECT{cx - 2 + i, cy - k, cx - 1 + i, cy + k + 1};
    FillRect(dc, &row, ink);
  }
}

void Paint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  BarState& s = States().Of(hwnd);
  bool vertical = Vertical(hwnd);
  Parts p = Measure(hwnd, s.dragging ? s.trackPos : GetScrollPos(hwnd, SB_CTL));
  HBRUSH trough = ControlColor(hwnd, dc, WM_CTLCOLORSCROLLBAR);
  RECT all = Along(hwnd, 0, p.length);
  FillRect(dc, &all, trough);
  Arrow(dc, Along(hwnd, 0, p.arrow), vertical, false);
  Arrow(dc, Along(hwnd, p.length - p.arrow, p.length), vertical, true);
  if (p.thumbSize > 0 && IsWindowEnabled(hwnd)) {
    RECT thumb = Along(hwnd, p.thumbStart, p.thumbStart + p.thumbSize);
    FillRect(dc, &thumb, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge3D(dc, thumb, false);
  }
  EndPaint(hwnd, &ps);
}

int PositionFor(HWND hwnd, int thumbStart) {
  int min = 0, max = 0;
  GetScrollRange(hwnd, SB_CTL, &min, &max);
  Parts p = Measure(hwnd, min);
  int travel = p.length - 2 * p.arrow - p.thumbSize;
  if (travel <= 0 || max <= min) return min;
  return std::clamp(min + (thumbStart - p.arrow) * (max - min) / travel, min, max);
}

}  // namespace

LRESULT ScrollBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCDESTROY:
      States().Drop(hwnd);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS;
    case SBM_SETPOS:
      return SetScrollPos(hwnd, SB_CTL, static_cast<int>(wParam), static_cast<BOOL>(lParam));
    case SBM_GETPOS:
      return GetScrollPos(hwnd, SB_CTL);
    case SBM_SETRANGE:
      return SetScrollRange(hwnd, SB_CTL, static_cast<int>(wParam), static_cast<int>(lParam),
                            FALSE);
    case SBM_GETRANGE:
      return GetScrollRange(hwnd, SB_CTL, reinterpret_cast<int*>(wParam),
                            reinterpret_cast<int*>(lParam));
    case WM_KEYDOWN: {
      WORD request;
      switch (wParam) {
        case VK_UP:
        case VK_LEFT:
          request = SB_LINEUP;
          break;
        case VK_DOWN:
        case VK_RIGHT:
          request = SB_LINEDOWN;
          break;
        case VK_PRIOR:
          request = SB_PAGEUP;
          break;
        case VK_NEXT:
          request = SB_PAGEDOWN;
          break;
        case VK_HOME:
          request = SB_TOP;
          break;
        case VK_END:
          request = SB_BOTTOM;
          break;
        default:
          return 0;
      }
      Request(hwnd, request);
      Request(hwnd, SB_ENDSCROLL);
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      WindowObject* w = Find(hwnd);
      if (w && (w->style & WS_TABSTOP)) SetFocus(hwnd);
      int at = Vertical(hwnd) ? GET_Y_LPARAM(lParam) : GET_X_LPARAM(lParam);
      Parts p = Measure(hwnd, GetScrollPos(hwnd, SB_CTL));
      if (at < p.arrow) {
        Request(hwnd, SB_LINEUP);
      } else if (at >= p.length - p.arrow) {
        Request(hwnd, SB_LINEDOWN);
      } else if (p.thumbSize > 0 && at >= p.thumbStart && at < p.thumbStart + p.thumbSize) {
        BarState& s = States().Of(hwnd);
        s.dragging = true;
        s.dragOffset = at - p.thumbStart;
        s.trackPos = GetScrollPos(hwnd, SB_CTL);
        SetCapture(hwnd);
        return 0;
      } else if (p.thumbSize > 0) {
        Request(hwnd, at < p.thumbStart ? SB_PAGEUP : SB_PAGEDOWN);
      }
      Request(hwnd, SB_ENDSCROLL);
      return 0;
    }
    case WM_MOUSEMOVE: {
      BarState* s = States().Find(hwnd);
      if (!s || !s->dragging) return 0;
      int at = Vertical(hwnd) ? GET_Y_LPARAM(lParam) : GET_X_LPARAM(lParam);
      int pos = PositionFor(hwnd, at - s->dragOffset);
      if (pos != s->trackPos) {
        s->trackPos = pos;
        InvalidateRect(hwnd, nullptr, FALSE);
        Request(hwnd, SB_THUMBTRACK, pos);
      }
      return 0;
    }
    case WM_LBUTTONUP: {
      BarState* s = States().Find(hwnd);
      if (!s || !s->dragging) return 0;
      s->dragging = false;
      ReleaseCapture();
      Request(hwnd, SB_THUMBPOSITION, s->trackPos);
      Request(hwnd, SB_ENDSCROLL);
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    }
    case WM_ENABLE:
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace win::detail
