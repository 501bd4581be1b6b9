/*
 * Drives an edit control through EM_ messages and, while the digits-only flag is set, checks typed
 * characters as they arrive in WM_CHAR.
 */
#include "platform/kit/Edit.h"

#include "platform/win/Gui.h"
#include "platform/win/backend/BackendCalls.h"

namespace kit {

Edit::Edit(Window* dialog, int id, bool digitsOnly)
    : Control(dialog, id), digitsOnly_(digitsOnly) {}

Edit::Edit(Window* parent, int id, win::DWORD style, const win::RECT& rect, bool digitsOnly)
    : Control(parent, "EDIT", id, style, rect), digitsOnly_(digitsOnly) {}

void Edit::SetLimit(int characters) {
  Send(win::EM_LIMITTEXT, static_cast<win::WPARAM>(characters));
}

// Start 0 with end -1 means the whole text.
void Edit::SelectAll() { Send(win::EM_SETSEL, 0, -1); }

bool Edit::OtherMessage(win::UINT message, win::WPARAM wParam, win::LPARAM, win::LRESULT& result) {
  if (message != win::WM_CHAR || !digitsOnly_) return false;
  int c = static_cast<int>(wParam & 0xFF);
  // '7' and Backspace (8) go on to the control; 'A' (0x41) beeps and is reported as handled.
  if (c < 0x20 || (c >= '0' && c <= '9')) return false;
  win::MessageBeep(0xFFFFFFFF);
  result = 0;
  return true;
}

}  // namespace kit
