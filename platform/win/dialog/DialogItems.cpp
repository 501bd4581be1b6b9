// Dialog items by id, dialog units and the calls that find no accelerator table.
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "platform/win/controls/Controls.h"
#include "platform/win/controls/ListBoxLink.h"
#include "platform/win/dialog/DialogState.h"
#include "platform/win/gdi/GdiObjects.h"
#include "platform/win/message/MessageQueue.h"
#include "platform/win/window/Window.h"
#include "platform/win/window/WindowWords.h"

namespace win {

// A null text clears the item. FALSE comes back when the dialog has no item with this id.
BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text) {
  HWND item = GetDlgItem(dialog, id);
  return item ? SetWindowTextA(item, text ? text : "") : FALSE;
}

UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int size) {
  HWND item = GetDlgItem(dialog, id);
  if (!item) {
    // A missing item still leaves a terminated empty string, so the caller can read the buffer
    // without checking the result.
    if (buffer && size > 0) buffer[0] = '\0';
    return 0;
  }
  return static_cast<UINT>(GetWindowTextA(item, buffer, size));
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
  // The same bits print differently: 0xFFFFFFFF is "-1" when signed and "4294967295" when not.
  std::string text = isSigned ? std::to_string(static_cast<int>(value)) : std::to_string(value);
  return SetDlgItemTextA(dialog, id, text.c_str());
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
  // Cleared first, so each early return of 0 below counts as a failure. The flag is the only way
  // to tell that from a field that really holds 0.
  if (translated) *translated = FALSE;
  HWND item = GetDlgItem(dialog, id);
  if (!item) return 0;
  int length = GetWindowTextLengthA(item);
  // One extra byte takes the terminator that GetWindowTextA writes. The resize below drops it
  // again.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  GetWindowTextA(item, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(length));
  std::size_t from = text.find_first_not_of(" \t"), to = text.find_last_not_of(" \t");
  // An empty field, or one with just spaces and tabs, is not a number.
  if (from == std::string::npos) return 0;
  text = text.substr(from, to - from + 1);
  // A minus is accepted only for signed reads. In an unsigned read it stays in the digits and the
  // loop below rejects it.
  bool negative = isSigned && text[0] == '-';
  std::string digits = negative ? text.substr(1) : text;
  if (digits.empty()) return 0;
  // strtoull alone would accept a sign, leading blanks or trailing text, so "+5" and "12a" have to
  // be refused here.
  for (char c : digits)
    if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
  errno = 0;
  unsigned long long v = std::strtoull(digits.c_str(), nullptr, 10);
  if (errno == ERANGE) return 0;
  if (isSigned) {
    // The negative side reaches one further: "-2147483648" passes, while "2147483648" fails.
    if (negative ? v > static_cast<unsigned long long>(INT_MAX) + 1 : v > INT_MAX) return 0;
    if (translated) *translated = TRUE;
    // Negated as a 64-bit value, because 2147483648 doesn't fit in an int before the sign is
    // applied.
    return static_cast<UINT>(negative ? -static_cast<long long>(v) : static_cast<long long>(v));
  }
  if (v > UINT_MAX) return 0;
  if (translated) *translated = TRUE;
  return static_cast<UINT>(v);
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  HWND item = GetDlgItem(dialog, id);
  if (!item) return FALSE;
  SendMessageA(item, BM_SETCHECK, check, 0);
  return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
  HWND item = GetDlgItem(dialog, id);
  return item ? static_cast<UINT>(SendMessageA(item, BM_GETCHECK, 0, 0)) : 0;
}

// Both ends of the range belong to the group, and ids without a control are skipped. If check lies
// outside the range, every button found is cleared.
BOOL CheckRadioButton(HWND dialog, int first, int last, int check) {
  for (int id = first; id <= last; ++id)
    if (HWND item = GetDlgItem(dialog, id))
      SendMessageA(item, BM_SETCHECK, id == check ? BST_CHECKED : BST_UNCHECKED, 0);
  return TRUE;
}

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND item = GetDlgItem(dialog, id);
  return item ? SendMessageA(item, message, wParam, lParam) : 0;
}

// Uses the base units BuildDialog stored from the dialog's own font, so the result differs between
// dialogs. With a base width of 6, a left edge of 10 units becomes 60 / 4 = 15 pixels. A window
// without dialog state leaves the rectangle untouched.
BOOL MapDialogRect(HWND dialog, RECT* rect) {
  detail::DialogState* state = detail::FindDialogState(dialog);
  if (!state || !rect) return FALSE;
  auto scale = [](LONG v, LONG base, LONG divisor) {
    long long p = static_cast<long long>(v) * base;
    return static_cast<LONG>(p >= 0 ? (p + divisor / 2) / divisor
                                    : -((-p + divisor / 2) / divisor));
  };
  rect->left = scale(rect->left, state->baseUnits.cx, 4);
  rect->right = scale(rect->right, state->baseUnits.cx, 4);
  rect->top = scale(rect->top, state->baseUnits.cy, 8);
  rect->bottom = scale(rect->bottom, state->baseUnits.cy, 8);
  return TRUE;
}

// Packs the width in the low word and the height in the high word. These belong to the system
// font, so for a dialog with another font MapDialogRect is the one to use.
LONG GetDialogBaseUnits() {
  SIZE base = detail::FontBaseUnits(static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
  return static_cast<LONG>(MAKELONG(static_cast<WORD>(base.cx), static_cast<WORD>(base.cy)));
}

HACCEL LoadAcceleratorsA(HINSTANCE, LPCSTR) { return nullptr; }

// Zero tells a message loop that nothing was translated, so it goes on to handle the message
// itself.
int TranslateAcceleratorA(HWND, HACCEL, MSG*) { return 0; }

}  // namespace win
