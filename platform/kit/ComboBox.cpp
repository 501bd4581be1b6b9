/*
 * Sets up the shared item list as a combo box and limits its text.
 */
#include "platform/kit/ComboBox.h"

#include "platform/win/Gui.h"

namespace kit {

ComboBox::ComboBox(Window* dialog, int id) : ItemList(kComboBox, dialog, id) {}

void ComboBox::SetLimit(int characters) {
  Send(win::CB_LIMITTEXT, static_cast<win::WPARAM>(characters));
}

}  // namespace kit
