#include <gtest/gtest.h>

#include <string>

#include "editor/view/keymaps/CommandIds.h"
#include "editor/view/keymaps/DefaultKeymap.h"
#include "editor/view/keymaps/Keymap.h"
#include "editor/view/keymaps/KeymapText.h"
#include "tests/platform/win/TempFolder.h"

namespace {

std::string ExportOf(Keymap& keymap, const TempFolder& folder) {
  const std::string path = folder.File("out.qex");
  EXPECT_EQ(ExportKeymapText(keymap, path.c_str()), 1);
  return TempFolder::Read(path);
}

}  // namespace

TEST(KeymapText, DefaultKeymapExportBeginsAsDocumented) {
  TempFolder folder;
  auto keymap = MakeDefaultKeymap();
  const std::string text = ExportOf(*keymap, folder);
  const std::string begins =
      "1 1 1\n"
      "1\n"
      "0000 000 00098\n"
      "0078 002 FileNew\n"
      "0079 002 FileOpen\n"
      "0083 002 FileSave\n";
  EXPECT_EQ(text.substr(0, begins.size()), begins);
  // Sorted by command id in the keymap itself too.
  const KeyTable& table = keymap->tables[0];
  for (int i = 1; i < table.count; ++i)
    EXPECT_LE(table.Bindings()[i - 1].command, table.Bindings()[i].command);

  // Import gives the same keymap back.
  Keymap imported;
  ASSERT_EQ(ImportKeymapText(imported, folder.File("out.qex").c_str()), 1);
  EXPECT_EQ(ExportOf(imported, folder), text);
}

TEST(KeymapText, ImportTakesWhatTheFileHoldsAndSkipsSurplus) {
  TempFolder folder;
  std::string text = "0\n2\n0000 000 00003\n0078 002 FileNew\n0081 002 NoSuchCommand\n";
  text += "0040 001\nMoveLineDown\n";  // line breaks do not matter after the first line
  text += "0075 002 00502\n";          // a surplus count: the rest are skipped, not a header
  for (int i = 0; i < 502; ++i) text += std::to_string(i) + " 0 FileSave\n";
  TempFolder::Write(folder.File("in.qex"), text);

  Keymap keymap;
  keymap.cutCopyRemovesMark = 0;
  keymap.keyPressRemovesMark = 0;
  ASSERT_EQ(ImportKeymapText(keymap, folder.File("in.qex").c_str()), 1);
  EXPECT_EQ(keymap.allowCuaMarking, 0);
  EXPECT_EQ(keymap.keyPressRemovesMark, 1);  // no number on the line: set to 1
  EXPECT_EQ(keymap.cutCopyRemovesMark, 1);
  ASSERT_EQ(keymap.tableCount, 2);
  EXPECT_EQ(keymap.LookupKey(78, 2), cmd::FileNew);
  EXPECT_EQ(keymap.tables[0].Bindings()[1].command, cmd::kNoCommand);
  EXPECT_EQ(keymap.LookupKey(81, 2), cmd::kNoCommand);
  EXPECT_EQ(keymap.LookupKey(40, 1), cmd::MoveLineDown);
  EXPECT_EQ(keymap.tables[1].prefixKey, 75);
  EXPECT_EQ(keymap.tables[1].count, KeyTable::kMaxBindings);

  // An unknown command exports with an empty name.
  const std::string exported = ExportOf(keymap, folder);
  EXPECT_NE(exported.find("\n0081 002 \n"), std::string::npos) << exported;

  // Counts above the limits, also negative ones, are cut; a file ending early leaves the
  // tables with what was read.
  TempFolder::Write(folder.File("cut.qex"), "1 1 1\n-1\n0000 000 00002\n0078 002 FileNew\n");
  ASSERT_EQ(ImportKeymapText(keymap, folder.File("cut.qex").c_str()), 1);
  EXPECT_EQ(keymap.tableCount, Keymap::kMaxTables);
  EXPECT_EQ(keymap.tables[0].count, 1);
  EXPECT_EQ(keymap.tables[1].count, 0);

  EXPECT_EQ(ImportKeymapText(keymap, folder.File("missing.qex").c_str()), 0);
  EXPECT_EQ(keymap.tableCount, Keymap::kMaxTables);
}
