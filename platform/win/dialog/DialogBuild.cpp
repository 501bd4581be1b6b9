// A dialog window and its controls made from a template of the resource script.
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/win/controls/ControlSupport.h"
#include "platform/win/controls/Controls.h"
#include "platform/win/controls/ListBoxLink.h"
#include "platform/win/dialog/DialogState.h"
#include "platform/win/gdi/Fonts.h"
#include "platform/win/gdi/GdiObjects.h"
#include "platform/win/message/MessageQueue.h"
#include "platform/win/resources/ResourceScript.h"
#include "platform/win/window/Geometry.h"
#include "platform/win/window/Messages.h"
#include "platform/win/window/Styles.h"
#include "platform/win/window/SystemMetrics.h"
#include "platform/win/window/Window.h"
#include "platform/win/window/WindowObject.h"
#include "platform/win/window/WindowWords.h"

namespace win::detail {

namespace {

// One row of the table that maps a control keyword of the script to a window class and default
// styles. BuildDialog searches the rows by name for each control whose kind isn't "CONTROL".
struct Kind {
  const char* name;
  const char* className;
  DWORD style;
  DWORD typeMask;  // the bits an explicit type style replaces
};

constexpr Kind kKinds[] = {
    {"LTEXT", "STATIC", SS_LEFT | WS_GROUP, SS_TYPEMASK},
    {"RTEXT", "STATIC", SS_RIGHT | WS_GROUP, SS_TYPEMASK},
    {"CTEXT", "STATIC", SS_CENTER | WS_GROUP, SS_TYPEMASK},
    {"ICON", "STATIC", SS_ICON, SS_TYPEMASK},
    {"EDITTEXT", "EDIT", ES_LEFT | WS_BORDER | WS_TABSTOP, 0},
    {"PUSHBUTTON", "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, BS_TYPEMASK},
    {"DEFPUSHBUTTON", "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, BS_TYPEMASK},
    {"CHECKBOX", "BUTTON", BS_CHECKBOX | WS_TABSTOP, BS_TYPEMASK},
    {"AUTOCHECKBOX", "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, BS_TYPEMASK},
    {"RADIOBUTTON", "BUTTON", BS_RADIOBUTTON, BS_TYPEMASK},
    {"AUTORADIOBUTTON", "BUTTON", BS_AUTORADIOBUTTON, BS_TYPEMASK},
    {"GROUPBOX", "BUTTON", BS_GROUPBOX, BS_TYPEMASK},
    {"LISTBOX", "LISTBOX", LBS_NOTIFY | WS_BORDER, 0},
    {"COMBOBOX", "COMBOBOX", CBS_SIMPLE | WS_TABSTOP, 3},
    {"SCROLLBAR", "SCROLLBAR", SBS_HORZ, SBS_VERT},
};

// Styles as written: names and numbers add, "NOT name" takes away.
DWORD ApplyStyles(DWORD style, DWORD typeMask, const std::vector<std::string>& names) {
  bool negate = false;
  bool typed = false;
  DWORD added = 0, removed = 0;
  for (const std::string& name : names) {
    if (name == "NOT") {
      negate = true;
      continue;
    }
    DWORD value = 0;
    if (!StyleValue(name, &value)) {
      // An unknown word is skipped and also uses up a NOT before it, so the NOT can't fall on the
      // next name.
      negate = false;
      continue;
    }
    if (negate) {
      removed |= value;
    } else {
      added |= value;
      if (value & typeMask) typed = true;
    }
    negate = false;
  }
  // Button and static types are numbers in the low bits, not separate flags, so the default must
  // go before another is added. BS_DEFPUSHBUTTON (1) joined with BS_CHECKBOX (2) would give 3,
  // which is BS_AUTOCHECKBOX.
  if (typed) style &= ~typeMask;
  return (style | added) & ~removed;
}

// Multiplies in 64 bits and rounds to the nearest whole number, halves away from zero: 7 units at
// base 6 and divisor 4 give 42 / 4 = 10.5, so 11, and -7 units give -11.
int Scale(int units, int base, int divisor) {
  long long v = static_cast<long long>(units) * base;
  return static_cast<int>(v >= 0 ? (v + divisor / 2) / divisor : -((-v + divisor / 2) / divisor));
}

// Sets owned only for a font created here. The stock font, used when no size is given or creation
// fails, must not be deleted by the dialog.
HFONT MakeFont(const DialogTemplate& t, bool* owned) {
  *owned = false;
  if (t.fontPoints <= 0) return static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
  LOGFONTA lf;
  // Points become pixels at 96 per inch: 8 points give 768 / 72, rounded to 11. The minus sign
  // asks for a character height rather than a cell height.
  lf.lfHeight = -Scale(t.fontPoints, 96, 72);
  lf.lfWeight = FW_NORMAL;
  std::strncpy(lf.lfFaceName, t.fontFace.c_str(), LF_FACESIZE - 1);
  HFONT font = CreateFontIndirectA(&lf);
  *owned = font != nullptr;
  return font ? font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

}  // namespace

// The order matters: the font gives the base units, these give the sizes, then come the window,
// its state, the controls and last WM_INITDIALOG, whose handler can therefore reach every control
// that was created. Returns nullptr on failure.
HWND BuildDialog(HINSTANCE instance, const DialogTemplate& t, HWND owner, DLGPROC proc,
                 LPARAM param, bool modal, HWND* focus) {
  *focus = nullptr;
  DWORD style =
      t.styles.empty() ? (WS_POPUP | WS_BORDER | WS_SYSMENU) : ApplyStyles(0, 0, t.styles);
  bool child = (style & WS_CHILD) != 0;
  // Tested before the font is made, so this return has nothing to release.
  if (child && !IsWindow(owner)) return nullptr;
  bool ownsFont = false;
  HFONT font = MakeFont(t, &ownsFont);
  SIZE base = FontBaseUnits(font);
  // A horizontal dialog unit is a quarter of the base width and a vertical one an eighth of the
  // base height. With base units of 8 by 16, a 100 by 50 template becomes 200 by 100 pixels.
  int width = Scale(t.cx, base.cx, 4), height = Scale(t.cy, base.cy, 8);
  int x = Scale(t.x, base.cx, 4), y = Scale(t.y, base.cy, 8);
  if (child) {
    // placed in the parent's client area
  } else if ((style & DS_CENTER) || (t.x == 0 && t.y == 0)) {
    // Centred over the owner, or on the screen without one, and kept on the screen.
    RECT over{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (owner && IsWindow(owner)) GetWindowRect(RootOf(owner), &over);
    x = over.left + (over.right - over.left - width) / 2;
    y = over.top + (over.bottom - over.top - height) / 2;
    // The lower bound is applied last, so a dialog larger than the screen starts at 0 and keeps
    // its top left corner in view.
    x = std::max(0, std::min(x, GetSystemMetrics(SM_CXSCREEN) - width));
    y = std::max(0, std::min(y, GetSystemMetrics(SM_CYSCREEN) - height));
  } else if (!(style & DS_ABSALIGN) && owner && IsWindow(owner)) {
    // Template coordinates count from the owner's client area, while a popup is placed in screen
    // coordinates.
    POINT origin{};
    ClientToScreen(owner, &origin);
    x += origin.x;
    y += origin.y;
  }
  // WS_VISIBLE is held back even if the template names it, so the window stays hidden while it is
  // being filled.
  HWND dialog = CreateWindowExA(0, "#32770", t.caption.c_str(), style & ~WS_VISIBLE, x, y, width,
                                height, owner, nullptr, instance, nullptr);
  if (!dialog) {
    if (ownsFont) DeleteObject(font);
    return nullptr;
  }
  DialogState& state = DialogStateOf(dialog);
  state.font = font;
  // From here the state records whether the font belongs to the dialog. Before this point a
  // failure has to delete it directly.
  state.ownsFont = ownsFont;
  state.baseUnits = base;
  state.modal = modal;

  for (const ControlTemplate& c : t.controls) {
    const char* className = c.className.c_str();
    DWORD controlStyle = WS_CHILD | WS_VISIBLE;
    DWORD typeMask = 0;
    // A "CONTROL" entry brings its own class and gets no defaults beyond WS_CHILD and WS_VISIBLE.
    if (c.kind != "CONTROL") {
      for (const Kind& k : kKinds)
        if (c.kind == k.name) {
          className = k.className;
          controlStyle |= k.style;
          typeMask = k.typeMask;
        }
    }
    controlStyle = ApplyStyles(controlStyle, typeMask, c.styles);
    // For a child window the menu argument carries the id, cut to 16 bits: -1 becomes 65535.
    HMENU id = HandleFromValue<HMENU>(static_cast<std::uintptr_t>(static_cast<WORD>(c.id)));
    HWND control = CreateWindowExA(
        0, className, c.text.c_str(), controlStyle, Scale(c.x, base.cx, 4), Scale(c.y, base.cy, 8),
        Scale(c.cx, base.cx, 4), Scale(c.cy, base.cy, 8), dialog, id, instance, nullptr);
    if (!control) continue;  // a class nobody registered: the dialog goes on without it
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // The first default button with a nonzero id wins. The class is compared too, because the same
    // low style bits mean something else in other classes.
    if ((controlStyle & BS_TYPEMASK) == BS_DEFPUSHBUTTON && !state.defaultId &&
        std::strcmp(className, "BUTTON") == 0)
      state.defaultId = c.id;
  }
  // Installed after the controls exist, so the procedure isn't called for messages sent while they
  // are being made.
  SetWindowLongPtrA(dialog, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(proc));
  HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
  LRESULT wantsFocus = SendMessageA(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param);
  // The procedure may have destroyed the dialog during WM_INITDIALOG, and then the handle must not
  // be returned.
  if (!IsWindow(dialog)) return nullptr;
  // A zero answer means the procedure set the focus itself, so focus stays nullptr.
  if (wantsFocus) *focus = first;
  return dialog;
}

}  // namespace win::detail
