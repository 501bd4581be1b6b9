#include "platform/kit/ListBox.h"

#include "platform/win/Gui.h"

namespace kit {

ListBox::ListBox(Window* dialog, int id) : Control(dialog, id) {}

ListBox::ListBox(Window* parent, int id, win::DWORD style, const win::RECT& rect)
    : Control(parent, "LISTBOX", id, style | win::LBS_NOTIFY, rect) {}

int ListBox::Add(const char* text) {
  return static_cast<int>(Send(win::LB_ADDSTRING, 0, reinterpret_cast<win::LPARAM>(text)));
}
int ListBox::Insert(int index, const char* text) {
  return static_cast<int>(Send(win::LB_INSERTSTRING, static_cast<win::WPARAM>(index),
                               reinterpret_cast<win::LPARAM>(text)));
}
int ListBox::Delete(int index) {
  return static_cast<int>(Send(win::LB_DELETESTRING, static_cast<win::WPARAM>(index)));
}
void ListBox::Clear() { Send(win::LB_RESETCONTENT); }
int ListBox::Count() { return static_cast<int>(Send(win::LB_GETCOUNT)); }
int ListBox::Selection() { return static_cast<int>(Send(win::LB_GETCURSEL)); }
void ListBox::Select(int index) { Send(win::LB_SETCURSEL, static_cast<win::WPARAM>(index)); }

std::string ListBox::ItemText(int index) {
  return ItemTextOf(win::LB_GETTEXTLEN, win::LB_GETTEXT, index);
}

bool ListBox::SetItemData(int index, win::LPARAM data) {
  return Send(win::LB_SETITEMDATA, static_cast<win::WPARAM>(index), data) != win::LB_ERR;
}
win::LPARAM ListBox::ItemData(int index) {
  return Send(win::LB_GETITEMDATA, static_cast<win::WPARAM>(index));
}
bool ListBox::SetTabStops(int count, const int* stops) {
  return Send(win::LB_SETTABSTOPS, static_cast<win::WPARAM>(count),
              reinterpret_cast<win::LPARAM>(stops)) != 0;
}

int ListBox::DrawItem(const win::DRAWITEMSTRUCT&) { return 0; }
int ListBox::MeasureItem(win::MEASUREITEMSTRUCT&) { return 0; }
int ListBox::OnDeleteKey() { return 0; }

bool ListBox::OtherMessage(win::UINT message, win::WPARAM wParam, win::LPARAM,
                           win::LRESULT& result) {
  if (message == win::WM_KEYDOWN && wParam == win::VK_DELETE && OnDeleteKey()) {
    result = 0;
    return true;
  }
  return false;
}

}  // namespace kit
