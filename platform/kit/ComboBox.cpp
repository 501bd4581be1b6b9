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
  auto i = static_cast<win::WPARAM>(index);
  win::LRESULT n = Send(win::CB_GETLBTEXTLEN, i);
  if (n < 0) return {};
  std::string text(static_cast<std::size_t>(n) + 1, '\0');
  n = Send(win::CB_GETLBTEXT, i, reinterpret_cast<win::LPARAM>(text.data()));
  text.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
  return text;
}

std::string ComboBox::Text() const {
  if (!Handle()) return {};
  int n = win::GetWindowTextLengthA(Handle());
  std::string text(static_cast<std::size_t>(n) + 1, '\0');
  n = win::GetWindowTextA(Handle(), text.data(), n + 1);
  text.resize(static_cast<std::size_t>(n));
  return text;
}

}  // namespace kit
