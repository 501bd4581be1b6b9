// A list box that reports the Delete key: with an item selected it sends VexaDeleteItem to its
// dialog (wParam the position, lParam the list object) and the dialog deletes the entry.
#pragma once

#include "platform/kit/ListBox.h"

class DeletableList : public kit::ListBox {
 public:
  DeletableList(kit::Window* dialog, int id);
  // The message number of VexaDeleteItem, for the dialogs that handle it.
  static win::UINT DeleteItemMessage();

 protected:
  int OnDeleteKey() override;
};

// The second kind of deletable list of the option dialogs; it behaves the same.
class DeletableList2 : public DeletableList {
 public:
  using DeletableList::DeletableList;
};
