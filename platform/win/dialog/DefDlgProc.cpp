// The dialog class's procedure: the program's dialog procedure first, then the defaults.
#include <algorithm>

#include "platform/win/controls/ControlSupport.h"
#include "platform/win/controls/Controls.h"
#include "platform/win/controls/SystemClasses.h"
#include "platform/win/dialog/DialogState.h"
#include "platform/win/gdi/GdiObjects.h"
#include "platform/win/message/MessageQueue.h"
#include "platform/win/window/Activation.h"
#include "platform/win/window/Messages.h"
#include "platform/win/window/ShowState.h"
#include "platform/win/window/Styles.h"
#include "platform/win/window/Window.h"
#include "platform/win/window/WindowObject.h"
#include "platform/win/window/WindowWords.h"

namespace win {

namespace detail {

namespace {

ControlStates<DialogState>& States() {
  static ControlStates<DialogState> states;
  return states;
}

// Messages whose answer is the dialog procedure's own value, not DWLP_MSGRESULT.
bool AnswersDirectly(UINT message) {
  switch (message) {
    case WM_INITDIALOG:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
      return true;
    default:
      return false;
  }
}

void RestoreFocus(HWND dialog) {
  DialogState& s = DialogStateOf(dialog);
  HWND focus = GetFocus();
  if (focus && IsWithin(focus, dialog) && focus != dialog) return;
  HWND target = s.savedFocus && IsWindow(s.savedFocus) && IsWithin(s.savedFocus, dialog)
                    ? s.savedFocus
                    : GetNextDlgTabItem(dialog, nullptr, FALSE);
  if (target) SetDialogFocus(target);
}

void SetDefault(HWND dialog, int id) {
  DialogState& s = DialogStateOf(dialog);
  auto restyle = [&](int which, DWORD type) {
    HWND button = GetDlgItem(dialog, which);
    WindowObject* w = Find(button);
    if (!w || w->windowClass->proc != ButtonProc) return;
    DWORD kind = w->style & BS_TYPEMASK;
    if (kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON)
      SendMessageA(button, BM_SETSTYLE, (w->style & ~BS_TYPEMASK & 0xFFFF) | type, TRUE);
  };
  if (s.defaultId && s.defaultId != id) restyle(s.defaultId, BS_PUSHBUTTON);
  s.defaultId = id;
  if (id) restyle(id, BS_DEFPUSHBUTTON);
}

LRESULT Defaults(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE: {
      HWND cancel = GetDlgItem(dialog, IDCANCEL);
      if (cancel && !IsWindowEnabled(cancel)) return 0;
      SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                   reinterpret_cast<LPARAM>(cancel));
      return 0;
    }
    case DM_GETDEFID: {
      DialogState& s = DialogStateOf(dialog);
      return s.defaultId
                 ? static_cast<LRESULT>(MAKELONG(static_cast<WORD>(s.defaultId), DC_HASDEFID))
                 : 0;
    }
    case DM_SETDEFID:
      SetDefault(dialog, static_cast<int>(wParam));
      return TRUE;
    case WM_NEXTDLGCTL: {
      HWND target;
      if (LOWORD(static_cast<std::uintptr_t>(lParam)))
        target = reinterpret_cast<HWND>(wParam);
      else
        target = GetNextDlgTabItem(dialog, ControlHolding(dialog, GetFocus()), wParam != 0);
      if (target && IsWithin(target, dialog)) SetDialogFocus(target);
      return 0;
    }
    case WM_SETFOCUS:
      RestoreFocus(dialog);
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsWithin(focus, dialog)) DialogStateOf(dialog).savedFocus = focus;
      } else {
        RestoreFocus(dialog);
      }
      return 0;
    case WM_NCDESTROY: {
      DialogState* s = FindDialogState(dialog);
      if (s && s->ownsFont) DeleteObject(s->font);
      States().Drop(dialog);
      return 0;
    }
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
      return 0;  // the control takes the system's colours
    default:
      return DefWindowProcA(dialog, message, wParam, lParam);
  }
}

}  // namespace

DialogState* FindDialogState(HWND dialog) { return States().Find(dialog); }
DialogState& DialogStateOf(HWND dialog) { return States().Of(dialog); }

std::vector<HWND> ControlsInOrder(HWND dialog) {
  WindowObject* d = Find(dialog);
  if (!d) return {};
  // Handles grow with creation, so their order is the template's whatever the stacking.
  std::vector<HWND> order = d->children;
  std::sort(order.begin(), order.end(),
            [](HWND a, HWND b) { return HandleValue(a) < HandleValue(b); });
  return order;
}

HWND ControlHolding(HWND dialog, HWND hwnd) {
  WindowObject* w = Find(hwnd);
  while (w && w->IsChild()) {
    if (w->parent == dialog) return w->handle;
    w = Find(w->parent);
  }
  return nullptr;
}

void SetDialogFocus(HWND control) {
  if (SendMessageA(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
    SendMessageA(control, EM_SETSEL, 0, -1);
  SetFocus(control);
}

LRESULT DialogClassProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefDlgProcA(dialog, message, wParam, lParam);
}

}  // namespace detail

LRESULT DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto proc = reinterpret_cast<DLGPROC>(GetWindowLongPtrA(dialog, DWLP_DLGPROC));
  if (proc) {
    SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 0);
    std::intptr_t handled = proc(dialog, message, wParam, lParam);
    if (!IsWindow(dialog)) return handled;
    if (handled) {
      if (detail::AnswersDirectly(message)) return handled;
      return GetWindowLongPtrA(dialog, DWLP_MSGRESULT);
    }
    if (message == WM_INITDIALOG) return FALSE;  // the procedure placed the focus itself
  }
  if (message == WM_INITDIALOG) return TRUE;
  return detail::Defaults(dialog, message, wParam, lParam);
}

}  // namespace win
