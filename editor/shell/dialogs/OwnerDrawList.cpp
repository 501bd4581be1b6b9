/*
 * Paints list items on request: DrawItem picks the colours from the item's state and decides by
 * the requested action what to paint, while DrawItemText does the filling and writing. The text
 * comes from GetItemText, so a derived list can replace the words alone or the whole painting. The
 * focus rectangle stays in DrawItem, outside both.
 */
#include "editor/shell/dialogs/OwnerDrawList.h"

#include "platform/win/Gui.h"

OwnerDrawList::OwnerDrawList(kit::Window* dialog, int id) : kit::ListBox(dialog, id) {}

int OwnerDrawList::DrawItem(const win::DRAWITEMSTRUCT& item) {
  const bool selected = (item.itemState & win::ODS_SELECTED) != 0;
  const win::COLORREF background =
      win::GetSysColor(selected ? win::COLOR_HIGHLIGHT : win::COLOR_WINDOW);
  const win::COLORREF text =
      win::GetSysColor(selected ? win::COLOR_HIGHLIGHTTEXT : win::COLOR_WINDOWTEXT);
  const bool focused = (item.itemState & win::ODS_FOCUS) != 0;
  if (item.itemAction & win::ODA_DRAWENTIRE) {
    DrawItemText(item, background, text);
    // Drawn after the text, since filling the background would wipe it out.
    if (focused) win::DrawFocusRect(item.hDC, &item.rcItem);
  } else if (item.itemAction & win::ODA_SELECT) {
    DrawItemText(item, background, text);
  } else if (item.itemAction & win::ODA_FOCUS) {
    // DrawFocusRect inverts pixels, so the same call shows the rectangle when focus arrives and
    // removes it when focus leaves.
    win::DrawFocusRect(item.hDC, &item.rcItem);
  }
  return 1;
}

void OwnerDrawList::DrawItemText(const win::DRAWITEMSTRUCT& item, win::COLORREF background,
                                 win::COLORREF text) {
  const win::HBRUSH brush = win::CreateSolidBrush(background);
  win::FillRect(item.hDC, &item.rcItem, brush);
  win::DeleteObject(brush);
  // An item number of -1 stands for an empty list: the background is filled, but there is no text
  // to ask for.
  if (item.itemID == static_cast<win::UINT>(-1)) return;
  const std::string label = GetItemText(static_cast<int>(item.itemID));
  win::SetBkColor(item.hDC, background);
  win::SetTextColor(item.hDC, text);
  win::TextOutA(item.hDC, item.rcItem.left, item.rcItem.top, label.c_str(),
                static_cast<int>(label.size()));
}

std::string OwnerDrawList::GetItemText(int item) { return "Item: " + std::to_string(item); }
