#include "platform/win/input/KeyState.h"
#include "platform/win/input/VirtualKeys.h"
#include "platform/win/mdi/Mdi.h"
#include "platform/win/mdi/MdiClient.h"
#include "platform/win/menu/Menus.h"
#include "platform/win/message/MessageQueue.h"
#include "platform/win/window/Activation.h"
#include "platform/win/window/Geometry.h"
#include "platform/win/window/Messages.h"
#include "platform/win/window/ShowState.h"
#include "platform/win/window/Window.h"

namespace win {

LRESULT DefFrameProcA(HWND frame, HWND client, UINT message, WPARAM wParam, LPARAM lParam) {
  if (IsWindow(client)) {
    switch (message) {
      case WM_COMMAND:
        if (HIWORD(wParam) == 0 && detail::mdi::WindowMenuCommand(client, LOWORD(wParam))) return 0;
        break;
      case WM_SETFOCUS:
        SetFocus(client);
        return 0;
      case WM_SIZE:
        MoveWindow(client, 0, 0, LOWORD(static_cast<std::uintptr_t>(lParam)),
                   HIWORD(static_cast<std::uintptr_t>(lParam)), TRUE);
        return 0;
      default:
        break;
    }
  }
  return DefWindowProcA(frame, message, wParam, lParam);
}

LRESULT DefMDIChildProcA(HWND child, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND client = detail::mdi::ClientOfChild(child);
  if (!client) return DefWindowProcA(child, message, wParam, lParam);
  switch (message) {
    case WM_SETTEXT: {
      LRESULT result = DefWindowProcA(child, message, wParam, lParam);
      detail::mdi::ChildRetitled(child);
      return result;
    }
    case WM_CREATE:
      detail::mdi::ChildCreated(child);
      return 0;
    case WM_SHOWWINDOW:
      if (wParam) detail::mdi::ChildShown(child);
      return 0;
    case WM_SIZE:
      detail::mdi::ChildSized(child, wParam);
      return 0;
    case WM_CHILDACTIVATE:
      detail::mdi::ChildActivated(child);
      return 0;
    case WM_CLOSE:
      SendMessageA(client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(child), 0);
      return 0;
    case WM_NCDESTROY:
      detail::mdi::ChildGone(child);
      return 0;
    case WM_SYSCOMMAND:
      switch (wParam & 0xFFF0) {
        case SC_NEXTWINDOW:
          SendMessageA(client, WM_MDINEXT, reinterpret_cast<WPARAM>(child), 0);
          return 0;
        case SC_PREVWINDOW:
          SendMessageA(client, WM_MDINEXT, reinterpret_cast<WPARAM>(child), 1);
          return 0;
        case SC_KEYMENU:
        case SC_MOUSEMENU:
          // The menu bar is the frame's.
          return SendMessageA(GetParent(client), message, wParam, lParam);
        default:
          return DefWindowProcA(child, message, wParam, lParam);
      }
    default:
      return DefWindowProcA(child, message, wParam, lParam);
  }
}

BOOL TranslateMDISysAccel(HWND client, MSG* msg) {
  if (!msg || !IsWindow(client)) return FALSE;
  if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN) return FALSE;
  if (!(GetKeyState(VK_CONTROL) & 0x8000) || (GetKeyState(VK_MENU) & 0x8000)) return FALSE;
  UINT command;
  switch (msg->wParam) {
    case VK_F4:
      command = SC_CLOSE;
      break;
    case VK_F6:
      command = (GetKeyState(VK_SHIFT) & 0x8000) ? SC_PREVWINDOW : SC_NEXTWINDOW;
      break;
    default:
      return FALSE;
  }
  auto active = reinterpret_cast<HWND>(SendMessageA(client, WM_MDIGETACTIVE, 0, 0));
  if (!active || !IsWindowEnabled(active)) return FALSE;
  SendMessageA(active, WM_SYSCOMMAND, command, 0);
  return TRUE;
}

}  // namespace win
