// "STATIC": left, centred and right text, icons, rectangles and frames.
#include <cstdlib>
#include <string>

#include "platform/win/controls/ControlSupport.h"
#include "platform/win/controls/Controls.h"
#include "platform/win/controls/SystemClasses.h"
#include "platform/win/gdi/DeviceContext.h"
#include "platform/win/gdi/Drawing.h"
#include "platform/win/gdi/Icon.h"
#include "platform/win/message/MessageQueue.h"
#include "platform/win/paint/Painting.h"
#include "platform/win/window/Geometry.h"
#include "platform/win/window/Messages.h"
#include "platform/win/window/ShowState.h"
#include "platform/win/window/Styles.h"
#include "platform/win/window/SystemMetrics.h"
#include "platform/win/window/Window.h"
#include "platform/win/window/WindowObject.h"

namespace win::detail {

namespace {

struct StaticState {
  HFONT font = nullptr;
  HICON icon = nullptr;
};

ControlStates<StaticState>& States() {
  static ControlStates<StaticState> states;
  return states;
}

// An icon static names its icon by number ("91" or "#91") or by name.
HICON IconNamed(HINSTANCE instance, const std::string& name) {
  if (name.empty()) return nullptr;
  std::string digits = name[0] == '#' ? name.substr(1) : name;
  char* end = nullptr;
  unsigned long id = std::strtoul(digits.c_str(), &end, 10);
  if (!digits.empty() && *end == '\0' && id <= 0xFFFF)
    return LoadIconA(instance, MAKEINTRESOURCEA(static_cast<WORD>(id)));
  return LoadIconA(instance, name.c_str());
}

void Paint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  WindowObject* w = Find(hwnd);
  if (!w) return;
  StaticState& s = States().Of(hwnd);
  RECT rc;
  GetClientRect(hwnd, &rc);
  DWORD kind = w->style & SS_TYPEMASK;
  HBRUSH brush = ControlColor(hwnd, dc, WM_CTLCOLORSTATIC);
  switch (kind) {
    case SS_BLACKRECT:
    case SS_GRAYRECT:
    case SS_WHITERECT: {
      int color = kind == SS_BLACKRECT  ? COLOR_WINDOWFRAME
                  : kind == SS_GRAYRECT ? COLOR_BTNSHADOW
                                        : COLOR_WINDOW;
      FillRect(dc, &rc, GetSysColorBrush(color));
      break;
    }
    case SS_BLACKFRAME:
    case SS_GRAYFRAME:
    case SS_WHITEFRAME: {
      int color = kind == SS_BLACKFRAME  ? COLOR_WINDOWFRAME
                  : kind == SS_GRAYFRAME ? COLOR_BTNSHADOW
                                         : COLOR_WINDOW;
      FillRect(dc, &rc, brush);
      FrameRect(dc, &rc, GetSysColorBrush(color));
      break;
    }
    case SS_ICON:
      FillRect(dc, &rc, brush);
      if (s.icon) DrawIcon(dc, 0, 0, s.icon);
      break;
    default: {
      FillRect(dc, &rc, brush);
      HGDIOBJ old = SelectControlFont(dc, s.font);
      SetBkMode(dc, TRANSPARENT);
      if (!IsWindowEnabled(hwnd)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
      int align = kind == SS_CENTER ? 1 : kind == SS_RIGHT ? 2 : 0;
      bool wrap = kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT;
      DrawLabel(dc, w->text, rc, align, false, !(w->style & SS_NOPREFIX), wrap);
      SelectObject(dc, old);
      break;
    }
  }
  if (w->style & SS_SUNKEN) DrawEdge3D(dc, rc, true);
  EndPaint(hwnd, &ps);
}

}  // namespace

LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      WindowObject* w = Find(hwnd);
      if (w && (w->style & SS_TYPEMASK) == SS_ICON) {
        States().Of(hwnd).icon = IconNamed(w->instance, w->text);
        // An icon static takes the icon's size.
        int size = GetSystemMetrics(SM_CXICON);
        w->rect.right = w->rect.left + size;
        w->rect.bottom = w->rect.top + size;
        w->image.Resize(size, size, RGB(255, 255, 255));
      }
      return 0;
    }
    case WM_NCDESTROY:
      States().Drop(hwnd);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    case WM_SETFONT:
      States().Of(hwnd).font = reinterpret_cast<HFONT>(wParam);
      if (lParam) InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(States().Of(hwnd).font);
    case STM_SETICON: {
      StaticState& s = States().Of(hwnd);
      HICON old = s.icon;
      s.icon = reinterpret_cast<HICON>(wParam);
      InvalidateRect(hwnd, nullptr, FALSE);
      return reinterpret_cast<LRESULT>(old);
    }
    case STM_GETICON:
      return reinterpret_cast<LRESULT>(States().Of(hwnd).icon);
    case WM_SETTEXT: {
      LRESULT r = DefWindowProcA(hwnd, message, wParam, lParam);
      InvalidateRect(hwnd, nullptr, FALSE);
      return r;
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
