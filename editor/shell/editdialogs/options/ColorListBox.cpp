/*
 * Paints one colour item as a square swatch, a dividing line and its label. The swatch colour is a
 * palette index, so the table's palette is selected into the device context before any drawing and
 * the previous one is put back at the end.
 */
#include "editor/shell/editdialogs/options/ColorListBox.h"

#include <string>

#include "editor/document/doctypes/DocumentTypeTable.h"
#include "platform/win/Gui.h"

void ColorListBox::DrawItemText(const win::DRAWITEMSTRUCT& item, win::COLORREF background,
                                win::COLORREF text) {
  // Returns before the palette is changed, so there is nothing to restore.
  if (item.itemID == static_cast<win::UINT>(-1)) return;
  const win::HDC dc = item.hDC;
  win::HPALETTE previous = table_ ? table_->RealizeInDC(dc) : nullptr;
  const win::RECT& r = item.rcItem;
  const win::HBRUSH fill = win::CreateSolidBrush(background);
  win::FillRect(dc, &r, fill);
  win::DeleteObject(fill);
  // The item data is the palette index the item stands for.
  const int index = static_cast<int>(ItemData(static_cast<int>(item.itemID)));
  // The row height is also the swatch width: a row 16 high starting at x 0 has its swatch from 0
  // to 16, the line at 16 and the text at 19.
  const int h = r.bottom - r.top;
  const win::HBRUSH swatch =
      win::CreateSolidBrush(win::PALETTEINDEX(static_cast<win::WORD>(index)));
  const win::HGDIOBJ oldBrush = win::SelectObject(dc, swatch);
  win::Rectangle(dc, r.left, r.top, r.left + h, r.top + h);
  // A brush must not be deleted while it is selected, so the old one goes back first.
  win::SelectObject(dc, oldBrush);
  win::DeleteObject(swatch);
  win::MoveToEx(dc, r.left + h, r.top, nullptr);
  win::LineTo(dc, r.left + h, r.top + h);
  win::SetBkColor(dc, background);
  win::SetTextColor(dc, text);
  const std::string label = ItemText(static_cast<int>(item.itemID));
  win::TextOutA(dc, r.left + h + 3, r.top, label.c_str(), static_cast<int>(label.size()));
  if (table_) DocumentTypeTable::SelectPalette(dc, previous);
}
