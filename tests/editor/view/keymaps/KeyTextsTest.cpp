/*
 * Checks the way from a key to the text a menu shows for it. FormatKeyName turns a key and its
 * modifiers into words, PrefixKeyList supplies the names of prefix keys from prefix.dat, and
 * KeyTextForCommand joins the two for the key a keymap binds to a command. UpdateMenuKeyTexts then
 * writes such texts behind the tab of real menu items. The helpers build a popup from a list and
 * read it back in the same form, so a whole menu is compared at once.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "editor/view/keymaps/CommandIds.h"
#include "editor/view/keymaps/DefaultKeymap.h"
#include "editor/view/keymaps/KeyNames.h"
#include "editor/view/keymaps/Keymap.h"
#include "editor/view/keymaps/MenuKeyTexts.h"
#include "editor/view/keymaps/PrefixKeyList.h"
#include "platform/win/Gui.h"
#include "platform/win/menu/Menus.h"
#include "tests/editor/view/ViewFixture.h"

namespace {

// Returns the text even when FormatKeyName reports failure, so a test can check both the text and
// the flag.
std::string KeyText(std::uint16_t key, std::uint16_t modifiers, bool* result = nullptr) {
  std::string text;
  const bool made = FormatKeyName(text, key, modifiers);
  if (result) *result = made;
  return text;
}

using Items = std::vector<std::pair<int, std::string>>;

// An id of 0 makes a separator and -1 a submenu. GetMenuItemID answers with these same values for
// such items, so ItemsOf gives back the list that Popup was given.
win::HMENU Popup(const Items& items) {
  const win::HMENU popup = win::CreatePopupMenu();
  for (const auto& [id, text] : items) {
    if (id == 0)
      win::AppendMenuA(popup, win::MF_SEPARATOR, 0, nullptr);
    else if (id == -1)
      win::AppendMenuA(popup, win::MF_POPUP,
                       reinterpret_cast<win::UINT_PTR>(win::CreatePopupMenu()), text.c_str());
    else
      win::AppendMenuA(popup, win::MF_STRING, static_cast<win::UINT_PTR>(id), text.c_str());
  }
  return popup;
}

Items ItemsOf(win::HMENU popup) {
  Items items;
  for (int i = 0; i < win::GetMenuItemCount(popup); ++i) {
    char text[100] = "";
    // Read by position, since a separator or a submenu has no command id to ask for.
    win::GetMenuStringA(popup, static_cast<win::UINT>(i), text, sizeof text, win::MF_BYPOSITION);
    items.push_back({static_cast<int>(win::GetMenuItemID(popup, i)), text});
  }
  return items;
}

}  // namespace

TEST(KeyNames, TableAndKeyTexts) {
  // Fixed places in the table are checked, so an entry added or removed in the middle shows up as
  // a shift.
  const KeyName* table = KeyNameTable();
  EXPECT_STREQ(table[0].name, "VK_0");
  EXPECT_STREQ(table[36].name, "VK_TAB");
  EXPECT_STREQ(table[66].displayName, "Numpad0");
  EXPECT_STREQ(table[118].name, "VK_0xBF");
  EXPECT_STREQ(table[109].displayName, "Minus");

  bool made = false;
  // The modifiers are bits: 1 is Shift, 2 is Ctrl and 4 is Alt, so 3 reads "Ctrl+Shift+". Ctrl
  // with Alt, 6, is refused: the result is false and the text is empty.
  EXPECT_EQ(KeyText('A', 3, &made), "Ctrl+Shift+A");
  EXPECT_TRUE(made);
  EXPECT_EQ(KeyText('A', 6, &made), "");
  EXPECT_FALSE(made);
  // The last case has a key without a name: the modifier part still comes out, leaving "Ctrl+"
  // with nothing behind it.
  struct Case {
    std::uint16_t key, modifiers;
    const char* text;
  } cases[] = {
      {0x70, 0, "F1"},         {0x21, 1, "Shift+Prior"},
      {0x0D, 4, "Alt+Return"}, {0x6B, 5, "Alt+Shift+Plus"},
      {187, 2, "Ctrl+="},      {189, 0, "Minus"},
      {221, 0, "]"},           {0xE5, 2, "Ctrl+"},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyText(c.key, c.modifiers), c.text) << c.key;
}

class PrefixKeys : public ViewFixture {};

TEST_F(PrefixKeys, PrefixDatRowsAndTexts) {
  // Lines that begin with ; or / or # are passed over, and so is TwoFields, which lacks its third
  // field. That leaves CtrlK as the first row read from the file.
  std::string text = "; a comment\n/ another\n# and another\nCtrlK 75 2\nTwoFields 75\n";
  // Names are cut to ten characters, giving "LongerThan".
  text += "LongerThanTen 81 2\n";
  for (int i = 0; i < 30; ++i) text += "P" + std::to_string(i) + " " + std::to_string(i) + " 4\n";
  TempFolder::Write(ConfigFile("prefix.dat"), text);
  PrefixKeyList list;
  list.Load();
  const auto& rows = list.Rows();
  // The file offers more rows than fit and the surplus is dropped. With "(None)", CtrlK and
  // LongerThan ahead of them, the P rows start at index 3, so row 27 is P24.
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(PrefixKeyList::kMaxRows));
  EXPECT_EQ(rows[0].name, "(None)");
  EXPECT_EQ(rows[1].name, "CtrlK");
  EXPECT_EQ(rows[2].name, "LongerThan");
  EXPECT_EQ(rows[27].name, "P24");

  std::string prefix;
  list.PrefixText(prefix, 75, 2);
  EXPECT_EQ(prefix, "\tCtrlK ");
  // An unknown prefix gives the tab alone, and the text of the call before is replaced, not added
  // to.
  list.PrefixText(prefix, 76, 2);
  EXPECT_EQ(prefix, "\t");

  Keymap keymap;
  keymap.Bind(75, 2, {'S', 0, cmd::FileSave});
  keymap.Bind(0, 0, {'E', 6, cmd::FileExit});
  std::string key;
  EXPECT_TRUE(KeyTextForCommand(keymap, key, cmd::FileSave, list));
  EXPECT_EQ(key, "\tCtrlK S");
  // The command is bound, but only to Ctrl+Alt+E, which has no text, so the answer is the same as
  // for an unbound command.
  EXPECT_FALSE(KeyTextForCommand(keymap, key, cmd::FileExit, list));
  EXPECT_FALSE(KeyTextForCommand(Keymap(), key, cmd::FileSave, list));

  // Loading again without the file drops the earlier rows and keeps just "(None)".
  std::filesystem::remove(ConfigFile("prefix.dat"));
  list.Load();
  EXPECT_EQ(list.Rows().size(), 1u);
}

TEST(MenuKeyTexts, ItemsShowTheKeymapsKeys) {
  EXPECT_TRUE(IsMenuKeyCommand(cmd::FileNew));
  EXPECT_TRUE(IsMenuKeyCommand(cmd::ToolsExecute15));
  EXPECT_FALSE(IsMenuKeyCommand(cmd::MoveLineDown));
  // A set drops duplicates, so equal sizes prove that no command is listed twice.
  EXPECT_EQ(
      std::set<std::uint16_t>(MenuKeyCommands(), MenuKeyCommands() + kMenuKeyCommandCount).size(),
      static_cast<std::size_t>(kMenuKeyCommandCount));

  auto keymap = MakeDefaultKeymap();
  keymap->Bind(0, 0, {'X', 7, cmd::FileExit});  // only a key without text
  win::WNDCLASSA frameClass;
  frameClass.lpfnWndProc = &win::DefWindowProcA;
  frameClass.lpszClassName = "KeyTextFrame";
  win::RegisterClassA(&frameClass);
  const win::HWND frame = win::CreateWindowExA(0, "KeyTextFrame", "Vexa", win::WS_OVERLAPPEDWINDOW,
                                               0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
  const win::HMENU bar = win::CreateMenu();
  const win::HMENU system = Popup({{999, "System"}});  // a maximised child's system menu
  // The old key texts are wrong or missing on purpose. New gains one, Open has its text replaced,
  // and Close and Exit lose theirs because no key with a text is bound. The last item is not a
  // menu key command and keeps its text.
  const win::HMENU file = Popup({{cmd::FileNew, "&New"},
                                 {cmd::FileOpen, "&Open...\tAlt+E"},
                                 {0, ""},
                                 {cmd::FileSave, "&Save\tCtrl+S"},
                                 {cmd::FileClose, "&Close\tAlt+F4"},
                                 {cmd::FileExit, "E&xit\tAlt+X"},
                                 {-1, "Recent"},
                                 {cmd::MoveLineDown, "Down\tnothing"}});
  win::AppendMenuA(bar, win::MF_POPUP, reinterpret_cast<win::UINT_PTR>(system), "-");
  win::AppendMenuA(bar, win::MF_POPUP, reinterpret_cast<win::UINT_PTR>(file), "&File");
  win::SetMenu(frame, bar);

  // With 1 passed, the File popup at position 1 is rewritten and the system popup at position 0 is
  // left alone.
  UpdateMenuKeyTexts(*keymap, frame, 1);
  const Items expected = {{cmd::FileNew, "&New\tCtrl+N"},
                          {cmd::FileOpen, "&Open...\tCtrl+O"},
                          {0, ""},
                          {cmd::FileSave, "&Save\tCtrl+S"},
                          {cmd::FileClose, "&Close"},
                          {cmd::FileExit, "E&xit"},
                          {-1, "Recent"},
                          {cmd::MoveLineDown, "Down\tnothing"}};
  EXPECT_EQ(ItemsOf(file), expected);
  EXPECT_EQ(ItemsOf(system), (Items{{999, "System"}}));
  win::DestroyWindow(frame);
  win::DestroyMenu(bar);
}
