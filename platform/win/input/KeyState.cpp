#include "platform/win/input/KeyState.h"

#include <array>
#include <cstring>

#include "platform/win/input/VirtualKeys.h"
#include "platform/win/window/Messages.h"

namespace win {

namespace {

struct Tables {
  std::array<bool, 256> down{};
  std::array<bool, 256> toggled{};
  std::array<bool, 256> asyncDown{};
};

Tables& State() {
  static Tables tables;
  return tables;
}

bool Valid(int vk) { return vk >= 0 && vk < 256; }

void SetDown(int vk, bool down) {
  Tables& t = State();
  if (!Valid(vk)) return;
  if (down && !t.down[vk]) t.toggled[vk] = !t.toggled[vk];
  t.down[vk] = down;
}

void SetButtons(WPARAM keys) {
  SetDown(VK_LBUTTON, keys & MK_LBUTTON);
  SetDown(VK_RBUTTON, keys & MK_RBUTTON);
  SetDown(VK_MBUTTON, keys & MK_MBUTTON);
}

}  // namespace

SHORT GetKeyState(int virtualKey) {
  if (!Valid(virtualKey)) return 0;
  const Tables& t = State();
  return static_cast<SHORT>((t.down[virtualKey] ? 0x8000 : 0) | (t.toggled[virtualKey] ? 1 : 0));
}

BOOL GetKeyboardState(BYTE* state) {
  if (!state) return FALSE;
  const Tables& t = State();
  for (int i = 0; i < 256; ++i)
    state[i] = static_cast<BYTE>((t.down[i] ? 0x80 : 0) | (t.toggled[i] ? 1 : 0));
  return TRUE;
}

UINT MapVirtualKeyA(UINT code, UINT type) {
  if (type != MAPVK_VK_TO_CHAR) return 0;
  if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z')) return code;
  if (code >= VK_NUMPAD0 && code <= VK_NUMPAD9) return '0' + (code - VK_NUMPAD0);
  switch (code) {
    case VK_BACK:
      return 8;
    case VK_TAB:
      return 9;
    case VK_RETURN:
      return 13;
    case VK_ESCAPE:
      return 27;
    case VK_SPACE:
      return ' ';
    case VK_MULTIPLY:
      return '*';
    case VK_ADD:
      return '+';
    case VK_SUBTRACT:
      return '-';
    case VK_DECIMAL:
      return '.';
    case VK_DIVIDE:
      return '/';
    case VK_OEM_1:
      return ';';
    case VK_OEM_PLUS:
      return '=';
    case VK_OEM_COMMA:
      return ',';
    case VK_OEM_MINUS:
      return '-';
    case VK_OEM_PERIOD:
      return '.';
    case VK_OEM_2:
      return '/';
    case VK_OEM_3:
      return '`';
    case VK_OEM_4:
      return '[';
    case VK_OEM_5:
      return '\\';
    case VK_OEM_6:
      return ']';
    case VK_OEM_7:
      return '\'';
    case VK_OEM_102:
      return '\\';
    default:
      return 0;
  }
}

namespace detail {

bool AsyncKeyDown(int virtualKey) { return Valid(virtualKey) && State().asyncDown[virtualKey]; }

void SetAsyncKeyDown(int virtualKey, bool down) {
  if (Valid(virtualKey)) State().asyncDown[virtualKey] = down;
}

void SetLockToggled(int virtualKey, bool on) {
  if (Valid(virtualKey)) State().toggled[virtualKey] = on;
}

void ApplyToKeyState(const MSG& msg) {
  switch (msg.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      SetDown(static_cast<int>(msg.wParam & 0xFF), true);
      break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      SetDown(static_cast<int>(msg.wParam & 0xFF), false);
      break;
    default:
      if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) {
        SetButtons(msg.wParam);
        SetDown(VK_SHIFT, msg.wParam & MK_SHIFT);
        SetDown(VK_CONTROL, msg.wParam & MK_CONTROL);
      }
  }
}

void ResetKeyState() { State() = Tables{}; }

}  // namespace detail

}  // namespace win
