/*
 * Turns the Delete key into a message to the parent dialog.
 */
#include "editor/shell/dialogs/DeletableList.h"

#include "platform/win/Gui.h"

DeletableList::DeletableList(kit::Window* dialog, int id) : kit::ListBox(dialog, id) {}

win::UINT DeletableList::DeleteItemMessage() { return RegisterMessage("VexaDeleteItem"); }

int DeletableList::OnDeleteKey() {
  const int selected = Selection();
  kit::Window* dialog = Parent();
  // Nothing is sent without a selection or a parent. After sending, 1 is returned whatever the
  // dialog answered.
  if (selected < 0 || dialog == nullptr) return 0;
  dialog->Send(DeleteItemMessage(), static_cast<win::WPARAM>(selected),
               reinterpret_cast<win::LPARAM>(this));
  return 1;
}
