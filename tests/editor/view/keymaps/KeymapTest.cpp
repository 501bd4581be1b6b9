/*
 * Checks the keymap in memory and the table of command names. A keymap is a list of key tables:
 * table 0 has no prefix, and each further one belongs to a prefix key. LookupKey carries state
 * from call to call: a prefix key selects its table, later lookups go there, and
 * ResetPendingPrefix ends that. LookupInTable names its table directly. Bind and Unbind answer 1
 * when they changed something and 0 when they could not, which the tests of limits rely on.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "editor/view/keymaps/CommandNames.h"
#include "editor/view/keymaps/DefaultKeymap.h"
#include "editor/view/keymaps/Keymap.h"

namespace {

constexpr std::uint16_t kCtrl = kCtrlModifier;
constexpr std::uint16_t kKeyK = 'K';
constexpr std::uint16_t kKeyA = 'A';
constexpr std::uint16_t kKeyB = 'B';

KeyBinding Bound(std::uint16_t key, std::uint16_t modifiers, std::uint16_t command) {
  return {key, modifiers, command};
}

}  // namespace

TEST(Keymap, NewKeymapsAndTheDefault) {
  Keymap empty;
  EXPECT_TRUE(empty.IsValid());
  // The sum is 3 because each of the three flags starts as 1.
  EXPECT_EQ(empty.allowCuaMarking + empty.keyPressRemovesMark + empty.cutCopyRemovesMark, 3);
  EXPECT_EQ(empty.LookupKey(kKeyA, 0), cmd::kNoCommand);
  // The table without prefix is stored under key 0 and modifiers 0, but that pair does not count
  // as a prefix key.
  EXPECT_FALSE(empty.IsPrefixKey(0, 0));

  std::string name = kDefaultKeymapName;
  auto keymap = Keymap::FromName(name);
  ASSERT_TRUE(keymap->IsValid());
  ASSERT_EQ(keymap->tableCount, 1);
  EXPECT_EQ(keymap->tables[0].count, kDefaultBindingCount);
  EXPECT_EQ(keymap->LookupKey('N', kCtrl), cmd::FileNew);
  EXPECT_EQ(keymap->LookupKey(0x28, kShiftModifier), cmd::MoveLineDown);
  EXPECT_EQ(keymap->LookupKey(0x2D, 0), cmd::InsertModeToggle);
  // Function keys are numbered from 0x70 for F1, so 0x70 + 14 is F15, which runs macro 15 with Alt
  // and Shift.
  EXPECT_EQ(keymap->LookupKey(0x70 + 14, kAltModifier | kShiftModifier), cmd::MacroExecute15);

  // Five bindings more than a table holds: the constructor keeps the first kMaxBindings and does
  // not fail.
  KeyBinding many[KeyTable::kMaxBindings + 5];
  for (int i = 0; i < KeyTable::kMaxBindings + 5; ++i) many[i] = Bound(i, 0, cmd::FileNew);
  EXPECT_EQ(Keymap(many, KeyTable::kMaxBindings + 5).tables[0].count, KeyTable::kMaxBindings);
}

TEST(Keymap, PrefixKeysSelectTheirTable) {
  Keymap keymap;
  ASSERT_EQ(keymap.Bind(0, 0, Bound(kKeyK, kCtrl, cmd::FileNew)), 1);  // also bound in table 0
  ASSERT_EQ(keymap.Bind(kKeyK, kCtrl, Bound(kKeyA, 0, cmd::FileOpen)), 1);
  ASSERT_EQ(keymap.Bind(kKeyK, kCtrl, Bound(kKeyK, kCtrl, cmd::FileSave)), 1);

  // The prefix wins over the binding of the same key in table 0, so FileNew can't be reached by
  // pressing Ctrl+K.
  EXPECT_EQ(keymap.LookupKey(kKeyK, kCtrl), cmd::kPrefixTaken);
  EXPECT_TRUE(keymap.HasPendingPrefix());
  // Pressed again while its prefix is pending, the prefix key is an ordinary key.
  EXPECT_EQ(keymap.LookupKey(kKeyK, kCtrl), cmd::FileSave);
  EXPECT_EQ(keymap.LookupKey(kKeyA, 0), cmd::FileOpen);  // lookups never clear the prefix
  keymap.ResetPendingPrefix();
  EXPECT_EQ(keymap.LookupKey(kKeyA, 0), cmd::kNoCommand);
  // The hidden binding is still there and is found when table 0 is named directly.
  EXPECT_EQ(keymap.LookupInTable(0, 0, kKeyK, kCtrl), cmd::FileNew);
}

TEST(Keymap, DuplicatePrefixTablesAndUnboundEntries) {
  // Two tables with one prefix can only come from a file: build them by hand.
  Keymap keymap;
  // A is bound to the value that means no command. It fills a slot but must not end the search for
  // A.
  keymap.Bind(0, 0, Bound(kKeyA, 0, cmd::kNoCommand));
  keymap.Bind(0, 0, Bound(kKeyB, 0, cmd::FileNew));
  keymap.tables[1] = KeyTable(kKeyK, kCtrl);
  keymap.tables[2] = KeyTable(kKeyK, kCtrl);
  // Tables written straight into the array are not counted by themselves. The count has to be
  // raised before Bind or a lookup can use them.
  keymap.tableCount = 3;
  keymap.tables[1].Bind(Bound(kKeyA, 0, cmd::FileOpen));
  keymap.tables[2].Bind(Bound(kKeyA, 0, cmd::FileSave));
  // A binding to 2000 is passed over, so a later binding of the key is found.
  keymap.tables[0].Bindings()[1] = Bound(kKeyA, 0, cmd::FileClose);

  EXPECT_EQ(keymap.LookupKey(kKeyA, 0), cmd::FileClose);
  EXPECT_EQ(keymap.LookupKey(kKeyK, kCtrl), cmd::kPrefixTaken);
  EXPECT_EQ(keymap.LookupKey(kKeyA, 0), cmd::FileSave);  // the later table was selected
  EXPECT_FALSE(keymap.SelectPrefix(kKeyK, kCtrl));       // one prefix at a time
  // The two ways of finding a table differ: pressing the prefix selects the last match, while
  // naming it takes the first. Unbind goes with the second, so it empties tables[1] and leaves
  // tables[2] alone.
  EXPECT_EQ(keymap.LookupInTable(kKeyK, kCtrl, kKeyA, 0), cmd::FileOpen);  // the earlier one
  EXPECT_EQ(keymap.Unbind(kKeyK, kCtrl, kKeyA, 0), 1);
  EXPECT_EQ(keymap.tables[1].count, 0);
  EXPECT_EQ(keymap.tables[2].count, 1);
}

TEST(Keymap, BindReplacesInPlaceAndUnbindMovesTheLast) {
  Keymap keymap;
  keymap.Bind(0, 0, Bound('1', 0, cmd::FileNew));
  keymap.Bind(0, 0, Bound('2', 0, cmd::FileOpen));
  keymap.Bind(0, 0, Bound('3', 0, cmd::FileSave));
  // The key is already bound, so its command is replaced in the same slot and the count stays at
  // 3.
  keymap.Bind(0, 0, Bound('1', 0, cmd::FileClose));
  const KeyTable& table = keymap.tables[0];
  ASSERT_EQ(table.count, 3);
  EXPECT_EQ(table.Bindings()[0].command, cmd::FileClose);

  EXPECT_EQ(keymap.Unbind(0, 0, '1', 0), 1);
  ASSERT_EQ(table.count, 2);
  // The last binding fills the gap: keys 1, 2, 3 become 3, 2. The order of bindings is not kept,
  // so an index must not be held across an Unbind.
  EXPECT_EQ(table.Bindings()[0].key, '3');
  EXPECT_EQ(keymap.Unbind(0, 0, '1', 0), 0);
  // No table has this prefix, so nothing is removed, although key 2 is bound in table 0.
  EXPECT_EQ(keymap.Unbind(kKeyK, kCtrl, '2', 0), 0);
}

TEST(Keymap, LimitsOfBindingsAndTables) {
  Keymap keymap;
  for (int i = 0; i < KeyTable::kMaxBindings; ++i)
    ASSERT_EQ(keymap.Bind(0, 0, Bound(i, 0, cmd::FileNew)), 1);
  // A full table refuses a new key, while key 7 is already in it and needs no further slot.
  EXPECT_EQ(keymap.Bind(0, 0, Bound(KeyTable::kMaxBindings, 0, cmd::FileNew)), 0);
  EXPECT_EQ(keymap.Bind(0, 0, Bound(7, 0, cmd::FileOpen)), 1);  // a replacement still fits

  // Starts at 1 because table 0 already exists. Each new prefix adds one table until kMaxTables is
  // reached.
  for (int prefix = 1; prefix < Keymap::kMaxTables; ++prefix)
    ASSERT_EQ(keymap.Bind(prefix, kCtrl, Bound(kKeyA, 0, cmd::FileNew)), 1);
  EXPECT_EQ(keymap.tableCount, Keymap::kMaxTables);
  EXPECT_EQ(keymap.Bind(99, kCtrl, Bound(kKeyA, 0, cmd::FileNew)), 0);
  // The refused call leaves no half-made table behind.
  EXPECT_EQ(keymap.tableCount, Keymap::kMaxTables);
}

TEST(Keymap, FirstBindWithPrefixStillMakesTableZeroWithoutPrefix) {
  Keymap keymap;
  ASSERT_EQ(keymap.Bind(kKeyK, kCtrl, Bound(kKeyA, 0, cmd::FileOpen)), 1);
  ASSERT_EQ(keymap.tableCount, 2);
  // Table 0 is made along with the first prefixed one, and stays empty, so the table at index 0 is
  // the one without prefix whatever is bound first.
  EXPECT_TRUE(keymap.tables[0].HasPrefix(0, 0));
  EXPECT_EQ(keymap.tables[0].count, 0);
  EXPECT_TRUE(keymap.tables[1].HasPrefix(kKeyK, kCtrl));
  EXPECT_EQ(keymap.LookupKey(kKeyA, 0), cmd::kNoCommand);
  EXPECT_EQ(keymap.LookupKey(kKeyK, kCtrl), cmd::kPrefixTaken);
  EXPECT_EQ(keymap.LookupKey(kKeyA, 0), cmd::FileOpen);
}

TEST(CommandNames, EveryNameLeadsBackToItsId) {
  int named = 0;
  for (int id = cmd::kFirst; id <= cmd::kLast; ++id) {
    const char* name = CommandName(id);
    // Ids without a name are gaps in the range and are passed over.
    if (name == nullptr) continue;
    ++named;
    // Two ids with the same name would fail here, since a name leads back to one id only.
    EXPECT_EQ(CommandIdFromName(name), id) << name;
  }
  // The expected number is one below kCommandCount, which catches names that go missing as well as
  // surplus ones.
  EXPECT_EQ(named, kCommandCount - 1);
  EXPECT_EQ(CommandName(cmd::kUnassigned), nullptr);
  EXPECT_STREQ(CommandName(1000), "NotSupported");
  EXPECT_STREQ(CommandName(1355), "FileListAssociates");
  EXPECT_STREQ(CommandName(1173), "MoveDocumentEndEx");
  EXPECT_EQ(CommandIdFromName("FileOpen"), 1002);
  // Names must match exactly: another case, a trailing blank or an empty text finds nothing. A
  // null pointer gets the same answer.
  for (const char* unknown : {"fileopen", "", "MarkCUAStart", "FileOpen "})
    EXPECT_EQ(CommandIdFromName(unknown), cmd::kNoCommand) << unknown;
  EXPECT_EQ(CommandIdFromName(nullptr), cmd::kNoCommand);
}
