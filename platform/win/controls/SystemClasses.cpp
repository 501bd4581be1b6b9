#include "platform/win/controls/SystemClasses.h"

#include "platform/win/cursor/Cursor.h"
#include "platform/win/dialog/Dialog.h"
#include "platform/win/window/Styles.h"
#include "platform/win/window/WindowClass.h"

namespace win::detail {

void RegisterControlClasses() {
  struct Entry {
    const char* name;
    WNDPROC proc;
    UINT style;
    int background;  // system colour, -1 for none
    int extra;
  } entries[] = {
      {"BUTTON", ButtonProc, CS_DBLCLKS, -1, 0},
      {"STATIC", StaticProc, 0, -1, 0},
      {"EDIT", EditProc, CS_DBLCLKS, -1, 0},
      {"LISTBOX", ListBoxProc, CS_DBLCLKS, -1, 0},
      {"ComboLBox", ListBoxProc, CS_DBLCLKS, -1, 0},
      {"COMBOBOX", ComboBoxProc, CS_DBLCLKS, -1, 0},
      {"SCROLLBAR", ScrollBarProc, 0, -1, 0},
      {"#32770", DialogClassProc, CS_DBLCLKS, COLOR_BTNFACE, DLGWINDOWEXTRA},
  };
  for (const Entry& e : entries) {
    WNDCLASSA wc;
    wc.lpszClassName = e.name;
    wc.lpfnWndProc = e.proc;
    wc.style = e.style;
    wc.cbWndExtra = e.extra;
    wc.hCursor = LoadCursorA(nullptr, e.proc == EditProc ? IDC_IBEAM : IDC_ARROW);
    if (e.background >= 0)
      wc.hbrBackground = HandleFromValue<HBRUSH>(static_cast<std::uintptr_t>(e.background + 1));
    RegisterClassA(&wc);
  }
}

}  // namespace win::detail
