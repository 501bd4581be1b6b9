#include "platform/win/input/InputEvents.h"

#include <algorithm>

#include "platform/win/input/KeyState.h"
#include "platform/win/input/Mouse.h"
#include "platform/win/input/VirtualKeys.h"
#include "platform/win/message/MessageQueue.h"
#include "platform/win/window/Activation.h"
#include "platform/win/window/Geometry.h"
#include "platform/win/window/Messages.h"
#include "platform/win/window/ShowState.h"
#include "platform/win/window/Styles.h"
#include "platform/win/window/Window.h"
#include "platform/win/window/WindowObject.h"

namespace win {
namespace detail {
void SetLastCursorPos(POINT p);
}

namespace input {

namespace {

int ButtonKey(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
      return VK_LBUTTON;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
      return VK_RBUTTON;
    default:
      return 0;
  }
}

bool IsPress(UINT m) { return m == WM_LBUTTONDOWN || m == WM_RBUTTONDOWN; }
bool IsRelease(UINT m) { return m == WM_LBUTTONUP || m == WM_RBUTTONUP; }

WORD Signed16(int v) { return static_cast<WORD>(static_cast<SHORT>(std::clamp(v, -32768, 32767))); }

}  // namespace

void PostKey(const KeyEvent& key) {
  int vk = key.virtualKey & 0xFF;
  bool previous = detail::AsyncKeyDown(vk);
  detail::SetAsyncKeyDown(vk, key.down);
  HWND target = GetFocus();
  if (!target) target = GetActiveWindow();
  if (!target) return;
  bool alt = detail::AsyncKeyDown(VK_MENU);
  bool ctrl = detail::AsyncKeyDown(VK_CONTROL);
  // Alt's own release is a system key too, as the menu bar needs it.
  bool sys = ((alt || vk == VK_MENU) && !ctrl) || vk == VK_F10;
  MSG msg;
  msg.hwnd = target;
  msg.message = key.down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
  msg.wParam = static_cast<WPARAM>(vk);
  DWORD data = 1u | (static_cast<DWORD>(key.scanCode & 0xFF) << 16);
  if (key.extended) data |= 1u << 24;
  if (alt) data |= 1u << 29;
  if (previous || !key.down) data |= 1u << 30;
  if (!key.down) data |= 1u << 31;
  msg.lParam = static_cast<LPARAM>(data);
  if (key.down && key.refused)
    msg.typed = 0x200;
  else if (key.down && key.typed >= 0 && key.typed <= 0xFF)
    msg.typed = static_cast<WORD>(0x100 | key.typed);
  GetCursorPos(&msg.pt);
  detail::PostInput(msg);
}

void SetCursorPosition(POINT screen) { detail::SetLastCursorPos(screen); }

void PostMouse(UINT message, HWND under, POINT screen, bool doubleClick) {
  detail::SetLastCursorPos(screen);
  int button = ButtonKey(message);
  if (button) detail::SetAsyncKeyDown(button, !IsRelease(message));
  HWND capture = GetCapture();
  HWND target = capture ? capture : under;
  detail::WindowObject* w = detail::Find(target);
  if (!w || (!capture && !IsWindowEnabled(target))) return;
  if (doubleClick && IsPress(message) && (w->windowClass->style & CS_DBLCLKS))
    message = message == WM_LBUTTONDOWN ? WM_LBUTTONDBLCLK : WM_RBUTTONDBLCLK;
  POINT client = screen;
  ScreenToClient(target, &client);
  WPARAM keys = 0;
  if (detail::AsyncKeyDown(VK_LBUTTON)) keys |= MK_LBUTTON;
  if (detail::AsyncKeyDown(VK_RBUTTON)) keys |= MK_RBUTTON;
  if (detail::AsyncKeyDown(VK_MBUTTON)) keys |= MK_MBUTTON;
  if (detail::AsyncKeyDown(VK_SHIFT)) keys |= MK_SHIFT;
  if (detail::AsyncKeyDown(VK_CONTROL)) keys |= MK_CONTROL;
  MSG msg;
  msg.hwnd = target;
  msg.message = message;
  msg.wParam = keys;
  msg.lParam = MAKELPARAM(Signed16(client.x), Signed16(client.y));
  msg.pt = screen;
  detail::PostMouseInput(msg);
}

bool RequestClose(HWND hwnd) {
  if (!IsWindow(hwnd)) return false;
  SendMessageA(hwnd, WM_CLOSE, 0, 0);
  return IsWindow(hwnd);
}

bool QueryEndSession() {
  bool ok = true;
  auto tops = detail::WindowTable::Get().TopLevels();
  for (HWND top : tops)
    if (IsWindow(top) && !SendMessageA(top, WM_QUERYENDSESSION, 0, 0)) {
      ok = false;
      break;
    }
  for (HWND top : tops)
    if (IsWindow(top)) SendMessageA(top, WM_ENDSESSION, ok ? TRUE : FALSE, 0);
  return ok;
}

void MovedByUser(HWND hwnd, const RECT& rect) {
  detail::WindowObject* w = detail::Find(hwnd);
  if (!w) return;
  RECT now;
  GetWindowRect(hwnd, &now);
  if (now.left == rect.left && now.top == rect.top && now.right == rect.right &&
      now.bottom == rect.bottom)
    return;
  detail::PlaceWindow(hwnd, rect);
}

void WindowActivated(HWND top, bool byClick) { detail::ActivateFromWindowSystem(top, byClick); }

void ApplicationActivated(bool active) { detail::ApplicationActivated(active); }

void SetLockStates(bool numLock, bool capsLock) {
  detail::SetLockToggled(VK_NUMLOCK, numLock);
  detail::SetLockToggled(VK_CAPITAL, capsLock);
}

}  // namespace input
}  // namespace win
