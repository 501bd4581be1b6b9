#include "platform/win/window/Window.h"

#include <algorithm>
#include <cstring>

#include "platform/win/caret/Caret.h"
#include "platform/win/cursor/Cursor.h"
#include "platform/win/gdi/Drawing.h"
#include "platform/win/mdi/Mdi.h"
#include "platform/win/mdi/MdiClient.h"
#include "platform/win/menu/MenuLoop.h"
#include "platform/win/menu/MenuObject.h"
#include "platform/win/menu/Menus.h"
#include "platform/win/message/MessageQueue.h"
#include "platform/win/message/Timer.h"
#include "platform/win/paint/Painting.h"
#include "platform/win/window/Activation.h"
#include "platform/win/window/Geometry.h"
#include "platform/win/window/Messages.h"
#include "platform/win/window/Presenter.h"
#include "platform/win/window/ShowState.h"
#include "platform/win/window/Styles.h"
#include "platform/win/window/SystemClasses.h"
#include "platform/win/window/SystemMetrics.h"
#include "platform/win/window/WindowObject.h"

namespace win {

namespace {

constexpr std::uintptr_t kDesktop = 0x10;

void DefaultPlacement(int& x, int& y, int& width, int& height, bool child) {
  if (child) {
    if (x == CW_USEDEFAULT) x = y = 0;
    if (width == CW_USEDEFAULT) width = height = 0;
    return;
  }
  static int cascade = 0;
  if (x == CW_USEDEFAULT) {
    x = y = 32 + 24 * (cascade++ % 8);
  }
  if (width == CW_USEDEFAULT) {
    width = GetSystemMetrics(SM_CXSCREEN) * 3 / 4;
    height = GetSystemMetrics(SM_CYSCREEN) * 3 / 4;
  }
}

}  // namespace

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     LPVOID param) {
  detail::RegisterSystemClasses();
  detail::WindowClassRecord* cls = detail::FindClass(className);
  if (!cls) return nullptr;
  bool child = (style & WS_CHILD) != 0;
  if (parent == GetDesktopWindow()) parent = nullptr;
  if (child && !detail::Find(parent)) return nullptr;
  if (parent && !detail::Find(parent)) return nullptr;
  DefaultPlacement(x, y, width, height, child);

  auto w = std::make_unique<detail::WindowObject>();
  w->windowClass = cls;
  w->proc = cls->proc;
  DWORD requested = style;
  w->style = style & ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
  w->exStyle = exStyle;
  if (child) {
    w->parent = parent;
    w->id = static_cast<LONG_PTR>(HandleValue(menu));
  } else {
    w->owner = parent ? detail::RootOf(parent) : nullptr;
    w->menu = menu;
  }
  w->rect = RECT{x, y, x + std::max(0, width), y + std::max(0, height)};
  w->restoreRect = w->rect;
  w->text = windowName ? windowName : "";
  w->extra.assign(static_cast<std::size_t>(cls->wndExtra), 0);
  w->instance = instance;
  RECT client = detail::ClientAreaInWindow(*w);
  w->image.Resize(client.right - client.left, client.bottom - client.top, RGB(255, 255, 255));
  HWND hwnd = detail::WindowTable::Get().Add(std::move(w));
  if (child) {
    auto& siblings = detail::Find(parent)->children;
    siblings.insert(siblings.begin(), hwnd);
  }
  if (Presenter* p = GetPresenter()) p->WindowCreated(hwnd);

  CREATESTRUCTA cs;
  cs.lpCreateParams = param;
  cs.hInstance = instance;
  cs.hMenu = menu;
  cs.hwndParent = parent;
  cs.cx = width;
  cs.cy = height;
  cs.x = x;
  cs.y = y;
  cs.style = static_cast<LONG>(requested);
  cs.lpszName = windowName;
  cs.lpszClass = className;
  cs.dwExStyle = exStyle;
  if (!SendMessageA(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) ||
      SendMessageA(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  detail::WindowObject* created = detail::Find(hwnd);
  if (!created) return nullptr;
  created->created = true;
  RECT cr;
  GetClientRect(hwnd, &cr);
  SendMessageA(hwnd, WM_SIZE, SIZE_RESTORED,
               MAKELPARAM(static_cast<WORD>(cr.right), static_cast<WORD>(cr.bottom)));
  POINT origin{};
  ClientToScreen(hwnd, &origin);
  if (child) ScreenToClient(parent, &origin);
  SendMessageA(hwnd, WM_MOVE, 0,
               MAKELPARAM(static_cast<WORD>(origin.x), static_cast<WORD>(origin.y)));
  if (!IsWindow(hwnd)) return nullptr;
  if (requested & WS_MAXIMIZE) {
    ShowWindow(hwnd, SW_SHOWMAXIMIZED);
  } else if (requested & WS_MINIMIZE) {
    ShowWindow(hwnd, SW_SHOWMINIMIZED);
  } else if (requested & WS_VISIBLE) {
    ShowWindow(hwnd, SW_SHOW);
  }
  return IsWindow(hwnd) ? hwnd : nullptr;
}

BOOL DestroyWindow(HWND hwnd) {
  detail::WindowObject* w = detail::Find(hwnd);
  if (!w || w->destroying) return FALSE;
  w->destroying = true;
  for (HWND top : detail::WindowTable::Get().TopLevels()) {
    detail::WindowObject* t = detail::Find(top);
    if (t && t->owner == hwnd) DestroyWindow(top);
  }
  detail::ForgetWindow(hwnd);
  if (IsWindow(hwnd)) SendMessageA(hwnd, WM_DESTROY, 0, 0);
  if ((w = detail::Find(hwnd))) {
    std::vector<HWND> children = w->children;
    for (HWND c : children) DestroyWindow(c);
  }
  detail::KillWindowTimers(hwnd);
  detail::ForgetCaretOf(hwnd);
  if ((w = detail::Find(hwnd))) {
    if (w->IsChild()) {
      if (detail::WindowObject* p = detail::Find(w->parent)) {
        auto& s = p->children;
        s.erase(std::remove(s.begin(), s.end(), hwnd), s.end());
      }
    }
    if (Presenter* p = GetPresenter()) p->WindowDestroyed(hwnd);
    // The MDI client hears of its child however the child went.
    if (w->exStyle & WS_EX_MDICHILD) detail::mdi::ChildGone(hwnd);
    SendMessageA(hwnd, WM_NCDESTROY, 0, 0);
    detail::ForgetMenusOf(hwnd);
    detail::WindowTable::Get().Remove(hwnd);
  }
  return TRUE;
}

BOOL IsWindow(HWND hwnd) { return detail::Find(hwnd) != nullptr; }

HWND GetDesktopWindow() { return HandleFromValue<HWND>(kDesktop); }

HWND GetParent(HWND hwnd) {
  detail::WindowObject* w = detail::Find(hwnd);
  if (!w) return nullptr;
  return w->IsChild() ? w->parent : w->owner;
}

BOOL IsChild(HWND parent, HWND hwnd) { return hwnd != parent && detail::IsWithin(hwnd, parent); }

int GetDlgCtrlID(HWND hwnd) {
  detail::WindowObject* w = detail::Find(hwnd);
  return w && w->IsChild() ? static_cast<int>(w->id) : 0;
}

HWND GetDlgItem(HWND parent, int id) {
  detail::WindowObject* p = detail::Find(parent);
  if (!p) return nullptr;
  for (HWND c : p->children)
    if (GetDlgCtrlID(c) == id) return c;
  return nullptr;
}

LRESULT DefWindowProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  detail::WindowObject* w = detail::Find(hwnd);
  if (!w) return 0;
  switch (message) {
    case WM_NCCREATE:
      return TRUE;
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_SETTEXT:
      w->text = lParam ? reinterpret_cast<LPCSTR>(lParam) : "";
      if (Presenter* p = GetPresenter()) p->WindowChanged(hwnd);
      return TRUE;
    case WM_GETTEXT: {
      auto* buffer = reinterpret_cast<LPSTR>(lParam);
      if (!buffer || wParam == 0) return 0;
      std::size_t n = std::min<std::size_t>(wParam - 1, w->text.size());
      std::memcpy(buffer, w->text.data(), n);
      buffer[n] = '\0';
      return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(w->text.size());
    case WM_ERASEBKGND: {
      HBRUSH brush = w->windowClass->background;
      if (!brush) return 0;
      RECT rc;
      GetClientRect(hwnd, &rc);
      FillRect(reinterpret_cast<HDC>(wParam), &rc, brush);
      return 1;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_SETCURSOR: {
      HWND parent = w->IsChild() ? w->parent : nullptr;
      if (parent && SendMessageA(parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
      if (!(w = detail::Find(hwnd))) return TRUE;  // the parent destroyed it
      // A parent asked about its child's cursor leaves it to the child.
      if (reinterpret_cast<HWND>(wParam) != hwnd) return FALSE;
      if (LOWORD(static_cast<std::uintptr_t>(lParam)) == HTCLIENT && w->windowClass->cursor) {
        SetCursor(w->windowClass->cursor);
        return TRUE;
      }
      return FALSE;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
      detail::MenuKeyMessage(hwnd, message, wParam, lParam);
      return 0;
    case WM_SYSCOMMAND:
      if (detail::MenuKeyMessage(hwnd, message, wParam, lParam)) return 0;
      switch (wParam & 0xFFF0) {
        case SC_CLOSE:
          SendMessageA(hwnd, WM_CLOSE, 0, 0);
          break;
        case SC_MINIMIZE:
          ShowWindow(hwnd, SW_MINIMIZE);
          break;
        case SC_MAXIMIZE:
          ShowWindow(hwnd, SW_SHOWMAXIMIZED);
          break;
        case SC_RESTORE:
          ShowWindow(hwnd, SW_RESTORE);
          break;
        default:
          break;
      }
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam)) {
        HWND focus = GetFocus();
        if (!focus || !detail::IsWithin(focus, hwnd)) SetFocus(hwnd);
      }
      return 0;
    default:
      return 0;
  }
}

}  // namespace win
