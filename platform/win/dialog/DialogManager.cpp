// The dialog manager: the keyboard interface of dialogs and the order of their controls.
#include <cctype>
#include <vector>

#include "platform/win/backend/BackendCalls.h"
#include "platform/win/controls/ControlSupport.h"
#include "platform/win/controls/Controls.h"
#include "platform/win/dialog/DialogState.h"
#include "platform/win/input/KeyState.h"
#include "platform/win/input/Translate.h"
#include "platform/win/input/VirtualKeys.h"
#include "platform/win/message/Hook.h"
#include "platform/win/message/MessageQueue.h"
#include "platform/win/window/Activation.h"
#include "platform/win/window/Messages.h"
#include "platform/win/window/ShowState.h"
#include "platform/win/window/Styles.h"
#include "platform/win/window/Window.h"
#include "platform/win/window/WindowObject.h"

namespace win {

namespace {

// An unknown handle reads as style 0, which lacks WS_VISIBLE and so fails Usable.
DWORD StyleOf(HWND hwnd) {
  detail::WindowObject* w = detail::Find(hwnd);
  return w ? w->style : 0;
}

// Looks at the control's own bits and not at its parents. That lets BuildDialog find the first tab
// stop while the dialog is still hidden.
bool Usable(HWND hwnd) {
  DWORD style = StyleOf(hwnd);
  return (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

int IndexOf(const std::vector<HWND>& order, HWND hwnd) {
  for (std::size_t i = 0; i < order.size(); ++i)
    if (order[i] == hwnd) return static_cast<int>(i);
  return -1;
}

// With a message, the control can answer for that very key; with nullptr it describes its kind in
// general.
LRESULT CodeOf(HWND hwnd, MSG* msg) {
  return SendMessageA(hwnd, WM_GETDLGCODE, msg ? msg->wParam : 0, reinterpret_cast<LPARAM>(msg));
}

// The control a mnemonic names, looking from the one after the current control round.
HWND FindMnemonic(HWND dialog, HWND current, char ch) {
  std::vector<HWND> order = detail::ControlsInOrder(dialog);
  int n = static_cast<int>(order.size());
  // If no control is current this is -1, and the first step below lands on index 0.
  int start = IndexOf(order, current);
  // Running to n checks the current control last. With five controls and the current one at 3, the
  // order is 4, 0, 1, 2, 3.
  for (int k = 1; k <= n; ++k) {
    HWND c = order[static_cast<std::size_t>((start + k + n) % n)];
    if (!Usable(c)) continue;
    LRESULT code = CodeOf(c, nullptr);
    // The text of other controls, such as edit fields, is content and can't name a mnemonic.
    if (!(code & (DLGC_STATIC | DLGC_BUTTON))) continue;
    // With SS_NOPREFIX an ampersand is plain text. The bit has this meaning only for statics, so a
    // control that also reports itself as a button is not skipped.
    if ((code & DLGC_STATIC) && (StyleOf(c) & SS_NOPREFIX) && !(code & DLGC_BUTTON)) continue;
    detail::WindowObject* w = detail::Find(c);
    if (w && detail::MnemonicOf(w->text) == ch) return c;
  }
  return nullptr;
}

// Labels pass the action on to the next usable control, while buttons are clicked themselves.
void ActOnMnemonic(HWND dialog, HWND target) {
  LRESULT code = CodeOf(target, nullptr);
  if (code & DLGC_STATIC) {
    // A label (or a group box) leads to the control after it.
    std::vector<HWND> order = detail::ControlsInOrder(dialog);
    for (std::size_t i = static_cast<std::size_t>(IndexOf(order, target)) + 1; i < order.size();
         ++i) {
      if (!Usable(order[i]) || (CodeOf(order[i], nullptr) & DLGC_STATIC)) continue;
      detail::SetDialogFocus(order[i]);
      // Focus alone doesn't select a radio button, so it is clicked as well.
      if (CodeOf(order[i], nullptr) & DLGC_RADIOBUTTON) SendMessageA(order[i], BM_CLICK, 0, 0);
      return;
    }
    return;
  }
  // Push buttons are clicked without taking the focus here. Check boxes and radio buttons get it
  // first.
  if (!(code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) SetFocus(target);
  SendMessageA(target, BM_CLICK, 0, 0);
}

// Returns true when the key is used up. False sends it on to the focused window through
// DialogMessage.
bool Key(HWND dialog, MSG* msg) {
  HWND focus = msg->hwnd;
  LRESULT code = CodeOf(focus, msg);
  if (code & DLGC_WANTMESSAGE) return false;
  // The focus may be inside a compound control, such as the edit part of a combo box. Moves
  // between controls need the dialog's direct child.
  HWND current = detail::ControlHolding(dialog, focus);
  switch (msg->wParam) {
    case VK_TAB: {
      if (code & DLGC_WANTTAB) return false;
      // A negative key state means Shift is down, and the search then runs backwards.
      HWND next = GetNextDlgTabItem(dialog, current, GetKeyState(VK_SHIFT) < 0);
      if (next) detail::SetDialogFocus(next);
      return true;
    }
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
      if (code & DLGC_WANTARROWS) return false;
      bool back = msg->wParam == VK_LEFT || msg->wParam == VK_UP;
      HWND next = GetNextDlgGroupItem(dialog, current, back);
      // A group with one usable control gives that control back, so nothing moves, but the arrow
      // key is still used up.
      if (next && next != current) {
        detail::SetDialogFocus(next);
        if (CodeOf(next, nullptr) & DLGC_RADIOBUTTON) SendMessageA(next, BM_CLICK, 0, 0);
      }
      return true;
    }
    case VK_RETURN: {
      int id = IDOK;
      // A focused push button takes Enter ahead of the dialog's default button.
      if (current && (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
        id = GetDlgCtrlID(current);
      } else {
        LRESULT def = SendMessageA(dialog, DM_GETDEFID, 0, 0);
        if (HIWORD(static_cast<std::uintptr_t>(def)) == DC_HASDEFID)
          id = LOWORD(static_cast<std::uintptr_t>(def));
      }
      HWND button = GetDlgItem(dialog, id);
      // A disabled button swallows Enter with a beep. If no control has the id, the command is
      // still sent, with a null handle.
      if (button && !IsWindowEnabled(button)) {
        MessageBeep(MB_OK);
        return true;
      }
      SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                   reinterpret_cast<LPARAM>(button));
      return true;
    }
    case VK_ESCAPE: {
      HWND cancel = GetDlgItem(dialog, IDCANCEL);
      // Escape works without a Cancel button too; only a disabled one blocks it.
      if (cancel && !IsWindowEnabled(cancel)) return true;
      SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                   reinterpret_cast<LPARAM>(cancel));
      return true;
    }
    default:
      return false;
  }
}

bool Character(HWND dialog, MSG* msg, bool alt) {
  auto ch = static_cast<unsigned char>(msg->wParam);
  // Space and control codes are never mnemonics, and Enter, Tab and Escape also arrive as
  // characters in this range.
  if (ch <= 0x20) return false;
  // Without Alt, a control that takes text keeps its letters. With Alt the letter goes to the
  // mnemonic search regardless.
  if (!alt && (CodeOf(msg->hwnd, msg) & (DLGC_WANTCHARS | DLGC_WANTMESSAGE))) return false;
  HWND current = detail::ControlHolding(dialog, msg->hwnd);
  HWND target = FindMnemonic(dialog, current, static_cast<char>(std::tolower(ch)));
  if (!target) return false;
  ActOnMnemonic(dialog, target);
  return true;
}

}  // namespace

namespace detail {

// Returns true for every message of the dialog, including those it only dispatched, so the caller
// must not dispatch it again.
bool DialogMessage(HWND dialog, MSG* msg) {
  if (!msg || !msg->hwnd || !IsWithin(msg->hwnd, dialog)) return false;
  bool handled = false;
  switch (msg->message) {
    case WM_KEYDOWN:
      handled = Key(dialog, msg);
      break;
    case WM_CHAR:
      handled = Character(dialog, msg, false);
      break;
    case WM_SYSCHAR:
      handled = Character(dialog, msg, true);
      break;
    default:
      break;
  }
  if (!handled) {
    // Needed for key presses that weren't used: this call produces the WM_CHAR that Character
    // handles later.
    TranslateMessage(msg);
    DispatchMessageA(msg);
  }
  return true;
}

}  // namespace detail

BOOL IsDialogMessageA(HWND dialog, MSG* msg) {
  if (!msg || !IsWindow(dialog) || !msg->hwnd || !detail::IsWithin(msg->hwnd, dialog)) return FALSE;
  // A filter hook that takes the message ends the handling before any key is interpreted.
  if (CallMsgFilterA(msg, MSGF_DIALOGBOX)) return TRUE;
  return detail::DialogMessage(dialog, msg) ? TRUE : FALSE;
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  std::vector<HWND> order = detail::ControlsInOrder(dialog);
  int n = static_cast<int>(order.size());
  if (n == 0) return nullptr;
  HWND current = control ? detail::ControlHolding(dialog, control) : nullptr;
  // Without a current control the start lies one step outside, so the first step reaches index 0
  // going forward or n - 1 going back.
  int start = current ? IndexOf(order, current) : (previous ? 0 : n - 1);
  for (int k = 1; k <= n; ++k) {
    // The remainder of a negative number is negative in C++, hence the added n: from 0 back one
    // among four gives -1, then 3.
    int i = ((start + (previous ? -k : k)) % n + n) % n;
    HWND c = order[static_cast<std::size_t>(i)];
    if (Usable(c) && (StyleOf(c) & WS_TABSTOP)) return c;
  }
  return nullptr;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
  std::vector<HWND> order = detail::ControlsInOrder(dialog);
  int n = static_cast<int>(order.size());
  if (n == 0) return nullptr;
  HWND current = control ? detail::ControlHolding(dialog, control) : nullptr;
  int at = current ? IndexOf(order, current) : 0;
  if (at < 0) return nullptr;
  // The group: from the control with WS_GROUP at or before it up to the next WS_GROUP.
  int first = at;
  while (first > 0 && !(StyleOf(order[static_cast<std::size_t>(first)]) & WS_GROUP)) --first;
  int last = at;
  while (last + 1 < n && !(StyleOf(order[static_cast<std::size_t>(last + 1)]) & WS_GROUP)) ++last;
  int size = last - first + 1;
  for (int k = 1; k <= size; ++k) {
    // Wraps inside the group: with first 2, last 4 and at 4, one step forward gives offset 3 % 3 =
    // 0, which is index 2 again.
    int offset = ((at - first + (previous ? -k : k)) % size + size) % size;
    HWND c = order[static_cast<std::size_t>(first + offset)];
    if (Usable(c)) return c;
  }
  // With no usable control in the group the answer is the starting control, which is nullptr if
  // none was given.
  return current;
}

}  // namespace win
