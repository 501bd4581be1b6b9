/*
 * Checks how keymaps are stored in files: the path made from a name, the exact bytes SaveKeymap
 * writes, and what LoadKeymap accepts or refuses. The helpers build files byte by byte,
 * independent of the code under test, so an error made alike in saving and loading does not cancel
 * out. A file is a header of 140 bytes, then flags, a table count and the tables, all as 16-bit
 * numbers. Tests of loading mostly start from a marker keymap, whose content shows whether it was
 * replaced or kept.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "editor/view/keymaps/CommandIds.h"
#include "editor/view/keymaps/DefaultKeymap.h"
#include "editor/view/keymaps/Keymap.h"
#include "editor/view/keymaps/KeymapFiles.h"
#include "tests/editor/view/ViewFixture.h"

namespace {

// Pads with zero bytes to the fixed width. A text longer than the width is cut.
std::string Field(const std::string& text, std::size_t width) {
  std::string field = text;
  field.resize(width, '\0');
  return field;
}

// The widths add up to 15 + 25 + 25 + 50 + 10 + 15 = 140. The version therefore starts at byte 115
// and the kind at 125, the offsets used in the tests.
std::string Header(const char* version, const char* kind = "FILE_KEYMAP") {
  return Field("QXPRKMBWWEW", 15) + Field("Vexa for Windows", 25) + Field("maker", 25) +
         Field("notice", 50) + Field(version, 10) + Field(kind, 15);
}

// Low byte first, whatever the byte order of the machine.
std::string U16(std::uint16_t value) {
  return std::string{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

// A body of one table without prefix: Ctrl+N FileNew, then a Ctrl+K table: A FileOpen.
std::string Tables() {
  // The first number is the count of tables. Each table is its prefix key, prefix modifiers and
  // number of bindings, followed by three numbers for each binding: 13 numbers or 26 bytes in all.
  return U16(2) + U16(0) + U16(0) + U16(1) + U16('N') + U16(2) + U16(cmd::FileNew) + U16('K') +
         U16(2) + U16(1) + U16('A') + U16(0) + U16(cmd::FileOpen);
}

class KeymapFiles : public ViewFixture {
 protected:
  // A keymap whose content tells whether a failed load touched it.
  static std::unique_ptr<Keymap> Marker() {
    // Alt+M and a cleared flag both differ from what the test files hold and from a new keymap,
    // where the flag is 1.
    auto keymap = std::make_unique<Keymap>();
    keymap->Bind(0, 0, {'M', 4, cmd::FileExit});
    keymap->allowCuaMarking = 0;
    return keymap;
  }
};

}  // namespace

TEST_F(KeymapFiles, PathTakesTheStoredFormOfTheName) {
  // The name is changed in place: the extension goes and the case becomes that of the stored form.
  // That is why it is a variable and not a literal.
  std::string name = "MYKEYS.bnd";
  EXPECT_EQ(KeymapPath(name), ConfigFile("Mykeys.BND"));
  EXPECT_EQ(name, "Mykeys");
  // A file written in another case is found as it is.
  TempFolder::Write(ConfigFile("yours.bnd"), "");
  name = "YOURS";
  EXPECT_EQ(KeymapPath(name), ConfigFile("yours.bnd"));
  EXPECT_EQ(name, "Yours");
}

TEST_F(KeymapFiles, SaveWritesTheLayoutAndLoadsItBack) {
  Keymap keymap;
  // One flag differs from the other two, so the byte comparison shows that it is written third.
  keymap.cutCopyRemovesMark = 0;
  keymap.Bind(0, 0, {'N', 2, cmd::FileNew});
  keymap.Bind('K', 2, {'A', 0, cmd::FileOpen});
  std::string name = "Mine";
  ASSERT_EQ(SaveKeymap(keymap, name), 1);

  const std::string bytes = TempFolder::Read(ConfigFile("Mine.BND"));
  EXPECT_EQ(bytes.substr(0, 15), Field("QXPRKMBWWEW", 15));
  EXPECT_EQ(bytes.substr(115, 25), Field("01.01", 10) + Field("FILE_KEYMAP", 15));
  EXPECT_EQ(bytes.substr(140), U16(1) + U16(1) + U16(0) + Tables());

  // Loading into a keymap that already has content must replace it: the flag returns to 1 and
  // Alt+M is no longer bound.
  auto loaded = Marker();
  EXPECT_EQ(LoadKeymap(*loaded, name), 1);
  EXPECT_EQ(loaded->allowCuaMarking, 1);
  EXPECT_EQ(loaded->cutCopyRemovesMark, 0);
  ASSERT_EQ(loaded->tableCount, 2);
  EXPECT_EQ(loaded->LookupKey('N', 2), cmd::FileNew);
  EXPECT_EQ(loaded->LookupInTable('K', 2, 'A', 0), cmd::FileOpen);
  EXPECT_EQ(loaded->LookupKey('M', 4), cmd::kNoCommand);

  // The default keymap survives the trip whole.
  std::string defaultName = kDefaultKeymapName;
  auto builtIn = Keymap::FromName(defaultName);
  std::string copy = "copy";
  ASSERT_EQ(SaveKeymap(*builtIn, copy), 1);
  auto again = Keymap::FromName(copy);
  ASSERT_TRUE(again->IsValid());
  // The count is checked first, because the loop reads that many entries from both lists.
  ASSERT_EQ(again->tables[0].count, kDefaultBindingCount);
  for (int i = 0; i < kDefaultBindingCount; ++i)
    EXPECT_EQ(again->tables[0].Bindings()[i].command, DefaultKeyBindings()[i].command) << i;
}

TEST_F(KeymapFiles, VersionOneHundredHasOneFlag) {
  TempFolder::Write(ConfigFile("Old.BND"), Header("01.00") + U16(0) + Tables());
  std::string name = "old";
  Keymap keymap;
  // This old format stores the first flag alone. The second is cleared beforehand to show that
  // loading sets it to 1 instead of leaving the old value.
  keymap.keyPressRemovesMark = 0;
  ASSERT_EQ(LoadKeymap(keymap, name), 1);
  EXPECT_EQ(keymap.allowCuaMarking, 0);
  EXPECT_EQ(keymap.keyPressRemovesMark, 1);
  EXPECT_EQ(keymap.cutCopyRemovesMark, 1);
  EXPECT_EQ(keymap.LookupInTable('K', 2, 'A', 0), cmd::FileOpen);
}

TEST_F(KeymapFiles, DamagedFilesAreRefusedAndTheKeymapKept) {
  const std::string flags = U16(1) + U16(1) + U16(1);
  // The 29 tables are complete, with different prefixes and no bindings, so the count alone is the
  // reason for the refusal. The 501 bindings below are complete in the same way.
  std::string tooManyTables = flags + U16(29);
  for (int t = 0; t < 29; ++t) tooManyTables += U16(t) + U16(2) + U16(0);
  std::string tooManyBindings = flags + U16(1) + U16(0) + U16(0) + U16(501);
  for (int b = 0; b < 501; ++b) tooManyBindings += U16(b) + U16(0) + U16(cmd::FileNew);
  const std::string whole = Header("01.01") + flags + Tables();
  // A valid file, from which the cut cases are made. Taking 3 bytes off the end splits the last
  // binding. Keeping 140 + 6 + 2 + 4 bytes leaves the header, the flags, the table count and two
  // of the three numbers that open the first table.
  struct Case {
    const char* what;
    std::string bytes;
    int message;  // 0: the message box of a newer file
  } cases[] = {
      {"missing", "", 3115},
      {"short header", Header("01.01").substr(0, 100), 3116},
      {"foreign kind", Header("01.01", "FILE_TOOLINFO") + flags + Tables(), 3116},
      {"foreign signature", "X" + Header("01.01").substr(1) + flags + Tables(), 3116},
      {"newer version", Header("01.02") + flags + Tables(), 0},
      {"no body", Header("01.01"), 3116},
      {"cut in a binding", whole.substr(0, whole.size() - 3), 3116},
      {"cut in a table header", whole.substr(0, 140 + 6 + 2 + 4), 3116},
      {"29 tables", Header("01.01") + tooManyTables, 3116},
      {"501 bindings", Header("01.01") + tooManyBindings, 3116},
  };
  for (const Case& c : cases) {
    // Reports and boxes are emptied for each case, so the check for exactly one message counts
    // this case alone.
    Reports().clear();
    win::TheNullBackend().Clear();
    std::filesystem::remove(ConfigFile("Bad.BND"));
    // The case "missing" gets no file at all. An empty file would still be written for a case that
    // expects another message.
    if (c.bytes.size() > 0 || c.message != 3115) TempFolder::Write(ConfigFile("Bad.BND"), c.bytes);
    auto keymap = Marker();
    std::string name = "Bad";
    // A refused load returns 0 and marks the keymap invalid, yet leaves its bindings and flags as
    // they were, even when the damage comes late in the file.
    EXPECT_EQ(LoadKeymap(*keymap, name), 0) << c.what;
    EXPECT_FALSE(keymap->IsValid()) << c.what;
    EXPECT_EQ(keymap->tableCount, 1) << c.what;
    EXPECT_EQ(keymap->LookupKey('M', 4), cmd::FileExit) << c.what;
    EXPECT_EQ(keymap->allowCuaMarking, 0) << c.what;
    // A newer version is announced in a message box and the other failures go to the status
    // reporter, so each case looks in one of the two places.
    if (c.message == 0) {
      ASSERT_EQ(win::TheNullBackend().Boxes().size(), 1u) << c.what;
      EXPECT_EQ(win::TheNullBackend().Boxes()[0].caption, "Vexa Error");
      EXPECT_EQ(win::TheNullBackend().Boxes()[0].text,
                "The 'Bad' keymap file is of an unknown format or has been corrupted. Using "
                "default keymap instead.");
    } else {
      ASSERT_EQ(Reports().size(), 1u) << c.what;
      const std::string expected =
          c.message == 3115
              ? "Unexpected error creating the 'Bad' information file."
              : "The 'Bad' information file is of an unknown format or has been corrupted.";
      EXPECT_EQ(Reports()[0].text, expected) << c.what;
      EXPECT_EQ(Reports()[0].beep, 16) << c.what;
    }
  }
}
