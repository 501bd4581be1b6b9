#include "platform/kit/ComboBox.h"

#include "platform/win/Gui.h"

namespace kit {

ComboBox::ComboBox(Window* dialog, int id) : Control(dialog, id) {}

int ComboBox::Add(const char* text) {
  return static_cast<int>(Send(win::CB_ADDSTRING, 0, reinterpret_cast<win::LPARAM>(text)));
}
int ComboBox::Insert(int index, const char* text) {
  return static_cast<int>(Send(win::CB_INSERTSTRING, static_cast<win::WPARAM>(index),
                               reinterpret_cast<win::LPARAM>(text)));
}
int ComboBox::Delete(int index) {
  return static_cast<int>(Send(win::CB_DELETESTRING, static_cast<win::WPARAM>(index)));
}
void ComboBox::Clear() { Send(win::CB_RESETCONTENT); }
int ComboBox::Count() { return static_cast<int>(Send(win::CB_GETCOUNT)); }
int ComboBox::Selection() { return static_cast<int>(Send(win::CB_GETCURSEL)); }
void ComboBox::Select(int index) { Send(win::CB_SETCURSEL, static_cast<win::WPARAM>(index)); }
void ComboBox::SetLimit(int characters) {
  Send(win::CB_LIMITTEXT, static_cast<win::WPARAM>(characters));
}

std::string ComboBox::ItemText(int index) {
  return ItemTextOf(win::CB_GETLBTEXTLEN, win::CB_GETLBTEXT, index);
}

}  // namespace kit
