// Small operations on the lines of a list box that the option dialogs share.
#pragma once

#include <string>

namespace kit {
class ItemList;
}

// The first line whose text is exactly the text (case counts), or -1.
int FindExactLine(kit::ItemList& list, const std::string& text);
// After a line at the place was removed: the line now there is selected, or the new last
// line, or none when the list is empty.
void SelectAfterRemoval(kit::ItemList& list, int place);
