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
// every row of the table has its handler but the unassigned 1095. Rows whose objects are still
// being built are named here until they land.
TEST(CommandRows, EveryCommandHasItsHandler) {
  InstallFrameCommands();
  InstallCustomizeCommands();
  InstallDialogCommands();
  InstallMacroCommands();
  InstallSpellingCommands();
  InstallToolCommands();
  // clang-format off
  const std::set<std::string> awaited = {
      "FileBackupReset", "FileBackupSet", "FileBackupToggle", "FileBackupWrite",
      "FileInsertAtCursor", "FileListAssociates", "FileOpenInLine", "FileReadOEMReset",
      "FileReadOEMSet", "FileReadOEMToggle", "FileReadOnlyModeReset", "FileReadOnlyModeSet",
      "FileReadOnlyModeToggle", "FileReadOnlyReset", "FileReadOnlySet", "FileReadOnlyToggle",
      "FileReload3", "FileReload4", "FileReload5", "FileReload6", "FileReload7", "FileReload8",
      "FileReload9", "FileReloadCurrent", "FileTouch", "FileWriteOEMReset", "FileWriteOEMSet",
      "FileWriteOEMToggle", "ToolBarViewReset", "ToolBarViewSet", "ToolBarViewToggle"};
  // clang-format on
  std::set<std::string> missing;
  for (const CommandEntry& row : CommandRows()) {
    if (row.id == 1095) {
      EXPECT_EQ(row.handler, nullptr);
      continue;
    }
    ASSERT_NE(row.name, nullptr) << row.id;
    if (row.handler == nullptr) missing.insert(row.name);
  }
  for (const std::string& name : missing) EXPECT_EQ(awaited.count(name), 1u) << name;
}
