// The item operations list boxes and combo boxes share, each through its own messages.
#pragma once

#include <string>

#include "platform/kit/Control.h"

namespace kit {

class ItemList : public Control {
 public:
  // Answers the new item's index, negative on failure. In a sorted list the text decides the
  // index.
  int Add(const char* text);
  // Index -1 appends; a sorted list is not sorted again.
  int Insert(int index, const char* text);
  int Delete(int index);
  void Clear();
  int Count();
  int Selection();
  // Index -1 clears the selection.
  void Select(int index);
  std::string ItemText(int index);
  bool SetItemData(int index, win::LPARAM data);
  win::LPARAM ItemData(int index);

 protected:
  struct Messages {
    win::UINT add, insert, remove, reset, count, getSelection, setSelection, textLength, text,
        setData, getData;
  };
  static const Messages kListBox;
  static const Messages kComboBox;

  ItemList(const Messages& messages, Window* dialog, int id)
      : Control(dialog, id), messages_(messages) {}
  ItemList(const Messages& messages, Window* parent, const char* className, int id,
           win::DWORD style, const win::RECT& rect)
      : Control(parent, className, id, style, rect), messages_(messages) {}

 private:
  // Held by reference, so the table must outlive the control; the two static tables do.
  const Messages& messages_;
};

}  // namespace kit
