#include <gtest/gtest.h>

#include <set>
#include <string>

#include "editor/automation/macros/MacroCommands.h"
#include "editor/commands/table/CommandTable.h"
#include "editor/shell/frame/CustomizeCommands.h"
#include "editor/shell/frame/DialogCommands.h"
#include "editor/shell/frame/FrameCommands.h"
#include "editor/shell/frame/FrameSpelling.h"
#include "editor/shell/frame/ToolCommands.h"

// With the commands the frame installs (its own, customising, dialogs, macros, spelling, tools)
// every row of the table has its handler but the unassigned 1095.
TEST(CommandRows, EveryCommandHasItsHandler) {
  InstallFrameCommands();
  InstallCustomizeCommands();
  InstallDialogCommands();
  InstallMacroCommands();
  InstallSpellingCommands();
  InstallToolCommands();
  std::set<std::string> missing;
  for (const CommandEntry& row : CommandRows()) {
    if (row.id == 1095) {
      EXPECT_EQ(row.handler, nullptr);
      continue;
    }
    ASSERT_NE(row.name, nullptr) << row.id;
    if (row.handler == nullptr) missing.insert(row.name);
  }
  for (const std::string& name : missing) ADD_FAILURE() << name << " has no handler";
}
