// The dialog manager's record of one dialog and the helpers its parts share.
#pragma once

#include <string>
#include <vector>

#include "platform/win/Types.h"
#include "platform/win/dialog/Dialog.h"

namespace win {
struct DialogTemplate;
}

namespace win::detail {

struct DialogState {
  HFONT font = nullptr;
  bool ownsFont = false;
  SIZE baseUnits{8, 16};
  int defaultId = 0;
  HWND savedFocus = nullptr;
  bool modal = false;
  HWND disabledOwner = nullptr;  // a modal dialog's owner, disabled while it runs
  bool ended = false;
  std::intptr_t result = 0;
};

// nullptr for a window that is not a dialog (made by the dialog manager or of a class that
// answers through DefDlgProc).
DialogState* FindDialogState(HWND dialog);
DialogState& DialogStateOf(HWND dialog);

// The controls of a dialog in template (creation) order.
std::vector<HWND> ControlsInOrder(HWND dialog);
// The dialog's direct child that holds the window (a combo box for its edit part); nullptr
// when the window is not inside the dialog.
HWND ControlHolding(HWND dialog, HWND hwnd);
// Moves the focus to a control as the dialog manager does: an edit field's text is selected.
void SetDialogFocus(HWND control);

// Style names as the resource script writes them (WS_, DS_, ES_, BS_, SS_, LBS_, CBS_, SBS_
// and numbers); false for a name that is not known.
bool StyleValue(const std::string& name, DWORD* value);

// Builds a dialog window and its controls from a template; sends WM_INITDIALOG. Hidden; the
// control that should get the focus comes back in focus (nullptr: the procedure placed it).
HWND BuildDialog(HINSTANCE instance, const DialogTemplate& dialog, HWND owner, DLGPROC proc,
                 LPARAM param, bool modal, HWND* focus);

// IsDialogMessage without the message-filter hook (the modal loop has called it already).
bool DialogMessage(HWND dialog, MSG* msg);

}  // namespace win::detail
