/*
 * Finds a line in a list box by linear search and picks the selection after a removal.
 */
#include "editor/shell/dialogs/ListLines.h"

#include "platform/kit/ItemList.h"

int FindExactLine(kit::ItemList& list, const std::string& text) {
  const int count = list.Count();
  for (int i = 0; i < count; ++i)
    if (list.ItemText(i) == text) return i;
  return -1;
}

void SelectAfterRemoval(kit::ItemList& list, int place) {
  const int count = list.Count();
  if (count > 0) list.Select(place < count ? place : count - 1);
}
