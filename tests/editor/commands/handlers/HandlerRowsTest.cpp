#include <gtest/gtest.h>

#include <set>
#include <string>

#include "editor/commands/table/CommandTable.h"

// Every editing, movement, marking and search command has its handler; only the rows whose
// commands open the Find, Replace and Goto dialogs wait for them.
TEST(HandlerRows, EveryEditingCommandHasItsHandler) {
  const std::set<std::string> dialogRows = {
      "BookMarkGoto",       "LineGoto",     "ReplaceDialog", "ReplaceForward", "ReplaceReverse",
      "ReplaceWordCurrent", "SearchDialog", "SearchForward", "SearchReverse",  "SearchWordCurrent"};
  const char* const families[] = {"Move",  "Scroll",   "Mark",      "Line",     "Word",
                                  "Char",  "Tab",      "Backspace", "Insert",   "Undo",
                                  "Redo",  "Enter",    "Search",    "Replace",  "Function",
                                  "Brace", "BookMark", "Space",     "Clipboard"};
  int checked = 0;
  for (const CommandEntry& row : CommandRows()) {
    if (row.name == nullptr) continue;
    const std::string name = row.name;
    for (const char* family : families) {
      if (name.rfind(family, 0) != 0) continue;
      ++checked;
      EXPECT_EQ(row.handler == nullptr, dialogRows.count(name) == 1) << name;
    }
  }
  EXPECT_EQ(checked, 198);
  EXPECT_NE(FindCuaCommandRow(2050)->handler, nullptr);
  EXPECT_NE(FindCuaCommandRow(2051)->handler, nullptr);
}
