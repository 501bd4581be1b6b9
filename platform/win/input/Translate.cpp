#include "platform/win/input/Translate.h"

#include <cstring>

#include "platform/win/input/KeyState.h"
#include "platform/win/input/VirtualKeys.h"
#include "platform/win/message/MessageQueue.h"
#include "platform/win/window/Messages.h"

namespace win {

namespace {

// Unshifted and shifted characters of the OEM keys on the US layout.
struct OemKey {
  int vk;
  char plain, shifted;
  int ctrl;  // with Ctrl (with Ctrl+Shift for the minus key), -1 for none
};
constexpr OemKey kOemKeys[] = {
    {VK_OEM_1, ';', ':', -1},     {VK_OEM_PLUS, '=', '+', -1},   {VK_OEM_COMMA, ',', '<', -1},
    {VK_OEM_MINUS, '-', '_', 31}, {VK_OEM_PERIOD, '.', '>', -1}, {VK_OEM_2, '/', '?', -1},
    {VK_OEM_3, '`', '~', -1},     {VK_OEM_4, '[', '{', 27},      {VK_OEM_5, '\\', '|', 28},
    {VK_OEM_6, ']', '}', 29},     {VK_OEM_7, '\'', '"', -1},     {VK_OEM_102, '\\', '|', 28},
};

bool Down(int vk) { return GetKeyState(vk) & 0x8000; }

}  // namespace

int CharacterOfKey(int vk, bool shift, bool ctrl, bool capsLock) {
  if (vk >= 'A' && vk <= 'Z') {
    if (ctrl) return vk - 'A' + 1;
    return (shift != capsLock) ? vk : vk - 'A' + 'a';
  }
  if (vk >= '0' && vk <= '9') {
    static const char shifted[] = ")!@#$%^&*(";
    if (ctrl) return shift && vk == '2' ? 0 : shift && vk == '6' ? 30 : -1;
    return shift ? shifted[vk - '0'] : vk;
  }
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return ctrl ? -1 : '0' + (vk - VK_NUMPAD0);
  // The US layout has a Ctrl+Shift character only for letters, 2, 6 and minus.
  bool ctrlShift = ctrl && shift;
  for (const OemKey& k : kOemKeys)
    if (k.vk == vk)
      return ctrl ? ((vk == VK_OEM_MINUS) == shift ? k.ctrl : -1) : shift ? k.shifted : k.plain;
  switch (vk) {
    case VK_SPACE:
      return ctrlShift ? -1 : ' ';
    case VK_RETURN:
      return ctrlShift ? -1 : ctrl ? 10 : 13;
    case VK_BACK:
      return ctrlShift ? -1 : ctrl ? 127 : 8;
    case VK_TAB:
      return ctrl ? -1 : 9;
    case VK_ESCAPE:
      return ctrlShift ? -1 : 27;
    case VK_CANCEL:
      return ctrl && !shift ? 3 : -1;
    case VK_MULTIPLY:
      return ctrl ? -1 : '*';
    case VK_ADD:
      return ctrl ? -1 : '+';
    case VK_SUBTRACT:
      return ctrl ? -1 : '-';
    case VK_DECIMAL:
      return ctrl ? -1 : '.';
    case VK_DIVIDE:
      return ctrl ? -1 : '/';
    default:
      return -1;
  }
}

BOOL TranslateMessage(const MSG* msg) {
  if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
  int vk = static_cast<int>(msg->wParam & 0xFF);
  bool ctrl = Down(VK_CONTROL), alt = (msg->lParam >> 29) & 1;
  int ch;
  if (msg->typed & 0x200) return FALSE;  // typed, but nothing in the ANSI set
  // A typed character counts unless Ctrl alone is held (then the control code applies);
  // Ctrl with Alt is AltGr on many layouts.
  if ((msg->typed & 0x100) && (!ctrl || alt)) {
    ch = msg->typed & 0xFF;
  } else {
    ch = CharacterOfKey(vk, Down(VK_SHIFT), ctrl && !alt, GetKeyState(VK_CAPITAL) & 1);
  }
  if (ch < 0) return FALSE;
  MSG c = *msg;
  c.message = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
  c.wParam = static_cast<WPARAM>(ch);
  c.typed = 0;
  detail::PostInFront(c);
  return TRUE;
}

}  // namespace win
