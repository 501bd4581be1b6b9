// A list box that draws its own items: selected ones in the highlight colours, the focus
// rectangle where the list has its focus. Derived lists change the drawing or the text.
#pragma once

#include <string>

#include "platform/kit/ListBox.h"

class OwnerDrawList : public kit::ListBox {
 public:
  OwnerDrawList(kit::Window* dialog, int id);

  int DrawItem(const win::DRAWITEMSTRUCT& item) override;

 protected:
  // Fills the item's rectangle with the background and writes its text at the top left.
  virtual void DrawItemText(const win::DRAWITEMSTRUCT& item, win::COLORREF background,
                            win::COLORREF text);
  virtual std::string GetItemText(int item);
};
