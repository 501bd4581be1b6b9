// The colour list of the Colour Options dialog: each item a square swatch in its palette
// colour, as high as the item, followed by the colour's name.
#pragma once

#include "editor/shell/dialogs/OwnerDrawList.h"

class DocumentTypeTable;

class ColorListBox : public OwnerDrawList {
 public:
  ColorListBox(kit::Window* dialog, int id) : OwnerDrawList(dialog, id) {}
  // The table whose palette the swatches are drawn with; none at first.
  void SetTable(const DocumentTypeTable* table) { table_ = table; }

 protected:
  void DrawItemText(const win::DRAWITEMSTRUCT& item, win::COLORREF background,
                    win::COLORREF text) override;

 private:
  const DocumentTypeTable* table_ = nullptr;
};
