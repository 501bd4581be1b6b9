/*
 * Turns each item operation into one message to the control, with the number taken from the table
 * chosen at construction. The list box and combo box messages take the same parameters, so one
 * body serves both.
 */
#include "platform/kit/ItemList.h"

#include "platform/win/Gui.h"

namespace kit {

// Filled by position: the order must match the fields of Messages, here and in the combo box
// table.
const ItemList::Messages ItemList::kListBox{
    win::LB_ADDSTRING, win::LB_INSERTSTRING, win::LB_DELETESTRING, win::LB_RESETCONTENT,
    win::LB_GETCOUNT,  win::LB_GETCURSEL,    win::LB_SETCURSEL,    win::LB_GETTEXTLEN,
    win::LB_GETTEXT,   win::LB_SETITEMDATA,  win::LB_GETITEMDATA};
const ItemList::Messages ItemList::kComboBox{
    win::CB_ADDSTRING, win::CB_INSERTSTRING, win::CB_DELETESTRING, win::CB_RESETCONTENT,
    win::CB_GETCOUNT,  win::CB_GETCURSEL,    win::CB_SETCURSEL,    win::CB_GETLBTEXTLEN,
    win::CB_GETLBTEXT, win::CB_SETITEMDATA,  win::CB_GETITEMDATA};

int ItemList::Add(const char* text) {
  return static_cast<int>(Send(messages_.add, 0, reinterpret_cast<win::LPARAM>(text)));
}
int ItemList::Insert(int index, const char* text) {
  return static_cast<int>(
      Send(messages_.insert, static_cast<win::WPARAM>(index), reinterpret_cast<win::LPARAM>(text)));
}
int ItemList::Delete(int index) {
  return static_cast<int>(Send(messages_.remove, static_cast<win::WPARAM>(index)));
}
void ItemList::Clear() { Send(messages_.reset); }
int ItemList::Count() { return static_cast<int>(Send(messages_.count)); }
// Answers -1 when nothing is selected.
int ItemList::Selection() { return static_cast<int>(Send(messages_.getSelection)); }
void ItemList::Select(int index) { Send(messages_.setSelection, static_cast<win::WPARAM>(index)); }

std::string ItemList::ItemText(int index) {
  auto i = static_cast<win::WPARAM>(index);
  win::LRESULT n = Send(messages_.textLength, i);
  if (n < 0) return {};
  // The control writes a terminating null too, hence one more byte. For "Red" the length is 3, the
  // buffer 4, and the resize below cuts it back to 3. A bad index gives an empty string.
  std::string text(static_cast<std::size_t>(n) + 1, '\0');
  n = Send(messages_.text, i, reinterpret_cast<win::LPARAM>(text.data()));
  text.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
  return text;
}

// CB_ERR has the same value as LB_ERR, -1, so one test covers both controls.
bool ItemList::SetItemData(int index, win::LPARAM data) {
  return Send(messages_.setData, static_cast<win::WPARAM>(index), data) != win::LB_ERR;
}
// A failure also answers -1, so that value is ambiguous as item data.
win::LPARAM ItemList::ItemData(int index) {
  return Send(messages_.getData, static_cast<win::WPARAM>(index));
}

}  // namespace kit
