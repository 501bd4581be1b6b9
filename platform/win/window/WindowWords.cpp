#include "platform/win/window/WindowWords.h"

#include <cstring>

#include "platform/win/message/MessageQueue.h"
#include "platform/win/window/Messages.h"
#include "platform/win/window/Presenter.h"
#include "platform/win/window/Styles.h"
#include "platform/win/window/Window.h"
#include "platform/win/window/WindowObject.h"

namespace win {

namespace {

// Style bits that are state: changing them through the word would bypass the messages.
constexpr DWORD kStateBits = WS_VISIBLE | WS_DISABLED | WS_MINIMIZE | WS_MAXIMIZE | WS_CHILD;

bool ExtraSlot(detail::WindowObject& w, int index, std::size_t width = sizeof(std::int32_t)) {
  return index >= 0 && static_cast<std::size_t>(index) + width <= w.extra.size();
}

}  // namespace

LONG_PTR GetWindowLongA(HWND hwnd, int index) {
  detail::WindowObject* w = detail::Find(hwnd);
  if (!w) return 0;
  switch (index) {
    case GWL_WNDPROC:
      return reinterpret_cast<LONG_PTR>(w->proc);
    case GWL_HINSTANCE:
      return reinterpret_cast<LONG_PTR>(w->instance);
    case GWL_ID:
      return w->IsChild() ? w->id : static_cast<LONG_PTR>(HandleValue(w->menu));
    case GWL_STYLE:
      return static_cast<LONG_PTR>(w->style);
    case GWL_EXSTYLE:
      return static_cast<LONG_PTR>(w->exStyle);
    case GWL_USERDATA:
      return w->userData;
    default: {
      if (!ExtraSlot(*w, index)) return 0;
      std::int32_t v;
      std::memcpy(&v, &w->extra[static_cast<std::size_t>(index)], sizeof v);
      return v;
    }
  }
}

LONG_PTR SetWindowLongA(HWND hwnd, int index, LONG_PTR value) {
  detail::WindowObject* w = detail::Find(hwnd);
  if (!w) return 0;
  LONG_PTR old = GetWindowLongA(hwnd, index);
  switch (index) {
    case GWL_WNDPROC:
      if (value) w->proc = reinterpret_cast<WNDPROC>(value);
      break;
    case GWL_ID:
      if (w->IsChild()) w->id = value;
      break;
    case GWL_STYLE:
      w->style = (w->style & kStateBits) | (static_cast<DWORD>(value) & ~kStateBits);
      if (Presenter* p = GetPresenter()) p->WindowChanged(hwnd);
      break;
    case GWL_EXSTYLE:
      w->exStyle = static_cast<DWORD>(value);
      break;
    case GWL_USERDATA:
      w->userData = value;
      break;
    default: {
      if (!ExtraSlot(*w, index)) return 0;
      auto v = static_cast<std::int32_t>(value);
      std::memcpy(&w->extra[static_cast<std::size_t>(index)], &v, sizeof v);
    }
  }
  return old;
}

LONG_PTR GetWindowLongPtrA(HWND hwnd, int index) {
  detail::WindowObject* w = detail::Find(hwnd);
  if (!w || index < 0) return GetWindowLongA(hwnd, index);
  if (!ExtraSlot(*w, index, sizeof(LONG_PTR))) return 0;
  LONG_PTR v;
  std::memcpy(&v, &w->extra[static_cast<std::size_t>(index)], sizeof v);
  return v;
}

LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value) {
  detail::WindowObject* w = detail::Find(hwnd);
  if (!w || index < 0) return SetWindowLongA(hwnd, index, value);
  if (!ExtraSlot(*w, index, sizeof(LONG_PTR))) return 0;
  LONG_PTR old = GetWindowLongPtrA(hwnd, index);
  std::memcpy(&w->extra[static_cast<std::size_t>(index)], &value, sizeof value);
  return old;
}

BOOL SetWindowTextA(HWND hwnd, LPCSTR text) {
  if (!IsWindow(hwnd)) return FALSE;
  return SendMessageA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) ? TRUE
                                                                                       : FALSE;
}

int GetWindowTextA(HWND hwnd, LPSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  buffer[0] = '\0';
  if (!IsWindow(hwnd)) return 0;
  return static_cast<int>(
      SendMessageA(hwnd, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthA(HWND hwnd) {
  return static_cast<int>(SendMessageA(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

}  // namespace win
