// The macro menu: the list file, its damaged forms, the items with the keymap's keys, and
// entries played from the menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "editor/automation/macros/MacroMenu.h"
#include "editor/document/files/DirectoryGuard.h"
#include "editor/view/keymaps/CommandIds.h"
#include "editor/view/keymaps/Keymap.h"
#include "editor/view/keymaps/MenuKeyTexts.h"
#include "platform/win/menu/Menus.h"
#include "tests/editor/automation/macros/MacroFixture.h"

namespace {

// Takes the macro menu through its list file, a real popup menu and the execute commands. A list
// is written by one MacroMenu and read by the constructor of another, so the restart and damage
// tests connect the two through the file that ListPath names. Items turns a popup into "id:text"
// strings, which lets a test compare the whole menu as one vector. The play test records and saves
// a macro first, because an entry holds only a title and a path.
class MacroMenuTest : public MacroTest {
 protected:
  std::string ListPath() const {
    return std::string(options_->Folder(EditorOptions::kConfigFolder)->Text()) + "VexaMac.INF";
  }
  static MacroMenuEntry Entry(const std::string& text, const std::string& path) {
    return {text, path};
  }
  // Items are read by position, because a separator has no id of its own to look it up by. The
  // buffer starts empty for items without text and cuts longer ones at 99 characters.
  static std::vector<std::string> Items(win::HMENU menu) {
    std::vector<std::string> items;
    for (int i = 0; i < win::GetMenuItemCount(menu); ++i) {
      char text[100] = "";
      win::GetMenuStringA(menu, static_cast<win::UINT>(i), text, sizeof text, win::MF_BYPOSITION);
      items.push_back(std::to_string(win::GetMenuItemID(menu, i)) + ":" + text);
    }
    return items;
  }
};

TEST_F(MacroMenuTest, ListSurvivesARestartAndKeepsAtMostFifteen) {
  {
    // The block ends this menu's life before the second one is made, so only the file can carry
    // the entries over.
    MacroMenu menu(*context_);
    for (int i = 0; i < 16; ++i)
      EXPECT_EQ(menu.Add(Entry("m" + std::to_string(i), "/x/" + std::to_string(i))), i < 15);
    ASSERT_EQ(menu.SaveList(), 1);
  }
  // The byte at offset 140 is the entry count and each entry takes 297 bytes: 140 + 1 + 4455 =
  // 4596.
  EXPECT_EQ(std::filesystem::file_size(ListPath()), 140u + 1 + 15 * 297);
  MacroMenu again(*context_);
  ASSERT_EQ(again.Count(), 15);
  EXPECT_EQ(again.Entry(14).szItemText, "m14");
  EXPECT_EQ(again.Entry(14).szKeyMacroPath, "/x/14");
  // The pointer comparison requires the menu's own entry, not a copy. Part of a name or another
  // letter case finds nothing.
  EXPECT_EQ(again.FindByName("m3"), &again.Entry(3));
  EXPECT_EQ(again.FindByName("m"), nullptr);
  EXPECT_EQ(again.FindByName("M3"), nullptr);
}

TEST_F(MacroMenuTest, DamagedListsGiveAnEmptyListAndAMessage) {
  {
    MacroMenu menu(*context_);
    menu.Add(Entry("one", "/a"));
    menu.SaveList();
  }
  std::string bytes;
  {
    std::ifstream in(ListPath(), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The file holds 141 + 297 = 438 bytes, while three entries would need 141 + 891 = 1032.
  bytes[140] = 3;  // three entries claimed, one there
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // the next menu reads it.
  std::ofstream(ListPath(), std::ios::binary) << bytes;
  MacroMenu menu(*context_);
  EXPECT_EQ(menu.Count(), 0);
  EXPECT_EQ(Status(),
            "The 'VexaMac.INF' information file is of an unknown format or has been corrupted.");
}

TEST_F(MacroMenuTest, ItemsShowTheKeysTheKeymapBinds) {
  MacroMenu menu(*context_);
  for (const char* text : {"one", "two", "three", "four", "five"}) menu.Add(Entry(text, "/a"));
  const win::HMENU popup = win::CreatePopupMenu();
  win::AppendMenuA(popup, win::MF_STRING, cmd::MacroLoad, "&Load...");
  menu.AppendMenuItems(popup, 0);
  // A separator answers 0 for its id.
  std::vector<std::string> expected = {"1040:&Load...", "0:"};
  // Adding i relies on the execute commands having consecutive ids. The key text brings its own
  // leading tab.
  for (int i = 0; i < 5; ++i) {
    std::string keys;
    ASSERT_TRUE(KeyTextForCommand(*context_->keymap, keys, cmd::MacroExecute1 + i));
    expected.push_back(std::to_string(cmd::MacroExecute1 + i) + ":" + menu.Entry(i).szItemText +
                       keys);
  }
  EXPECT_EQ(Items(popup), expected);
  EXPECT_EQ(expected[2], "1042:one\tAlt+Shift+F1");

  // Rebuilt after a change, the separator stays once; emptied, it stays alone.
  menu.Remove(menu.FindByName("two"));
  menu.RebuildMenu(popup);
  // Load, the separator and the four remaining entries make six.
  EXPECT_EQ(Items(popup).size(), 6u);
  while (menu.Count() > 0) menu.Remove(&menu.Entry(0));
  menu.RebuildMenu(popup);
  EXPECT_EQ(Items(popup), (std::vector<std::string>{"1040:&Load...", "0:"}));
  win::DestroyMenu(popup);
}

TEST_F(MacroMenuTest, MenuEntriesLoadAndPlayTheirMacro) {
  Load("");
  Run(cmd::MacroRecordSet);
  context_->InsertTypedChar('m', 0);
  Run(cmd::MacroRecordReset);
  const std::string path = temp_.File("m.mac");
  ASSERT_EQ(Recorder().Save(path.c_str()), 1);
  MacroMenu menu(*context_);
  menu.Add(Entry("play m", path));
  Load("x");
  Run(cmd::MacroExecute1);
  EXPECT_EQ(Text(), "mx\n");
  frame_.statusBar.keepMessage = 0;
  // The menu has one entry, so the second execute command finds nothing to play and answers 0.
  EXPECT_EQ(Run(cmd::MacroExecute2), 0);
  EXPECT_EQ(Status(), "Unexpected Vexa error at File: QXPMAC01 Line: 203");
}

TEST_F(MacroMenuTest, MacroFilesAreFoundAsFullNames) {
  std::ofstream(temp_.File("k.mac")) << "x";
  const DirectoryGuard guard(temp_.Path().c_str());
  std::string name = "k.mac";
  EXPECT_TRUE(ResolveMacroFile(name));
  // The expected name comes from current_path(), which can differ from the scratch folder's path
  // when that leads through a symbolic link.
  EXPECT_EQ(name, std::filesystem::current_path().string() + "/k.mac");
  std::string missing = "none.mac";
  EXPECT_FALSE(ResolveMacroFile(missing));
  EXPECT_EQ(missing, "none.mac");
}

}  // namespace
