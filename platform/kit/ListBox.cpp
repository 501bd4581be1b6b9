/*
 * Supplies the list box message table and default answers for the overridable slots, and offers
 * the Delete key to the list object first.
 */
#include "platform/kit/ListBox.h"

#include "platform/win/Gui.h"

namespace kit {

ListBox::ListBox(Window* dialog, int id) : ItemList(kListBox, dialog, id) {}

// Without LBS_NOTIFY the control sends no selection change or double click notifications.
ListBox::ListBox(Window* parent, int id, win::DWORD style, const win::RECT& rect)
    : ItemList(kListBox, parent, "LISTBOX", id, style | win::LBS_NOTIFY, rect) {}

bool ListBox::SetTabStops(int count, const int* stops) {
  return Send(win::LB_SETTABSTOPS, static_cast<win::WPARAM>(count),
              reinterpret_cast<win::LPARAM>(stops)) != 0;
}

int ListBox::DrawItem(const win::DRAWITEMSTRUCT&) { return 0; }
int ListBox::MeasureItem(win::MEASUREITEMSTRUCT&) { return 0; }
int ListBox::OnDeleteKey() { return 0; }

bool ListBox::OtherMessage(win::UINT message, win::WPARAM wParam, win::LPARAM,
                           win::LRESULT& result) {
  // The key counts as handled only when OnDeleteKey answers non-zero; the default answer, 0, lets
  // it through.
  if (message == win::WM_KEYDOWN && wParam == win::VK_DELETE && OnDeleteKey()) {
    result = 0;
    return true;
  }
  return false;
}

}  // namespace kit
