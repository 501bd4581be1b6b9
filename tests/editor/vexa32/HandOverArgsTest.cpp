/*
 * Checks the string work around opening files: what a second instance hands over from its command
 * line, how a relative name is made full, and how the open dialog's list is split into names.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "editor/shell/frame/CommandLine.h"
#include "editor/shell/frame/FrameCommands.h"
#include "editor/vexa32/VexaEntry.h"

namespace {

struct HandOverCase {
  std::vector<std::string> words;  // after the program's name
  // No value means nothing is handed over; an empty string is a result without a file name.
  std::optional<std::string> name;
  int line;
};

TEST(HandOverArgsTest, DecidesWhatASecondInstanceHandsOver) {
  const HandOverCase cases[] = {
      {{"a.c"}, "a.c", 0},
      {{"-s"}, "", 0},
      {{"/S"}, "", 0},
      {{"-x"}, "-x", 0},
      {{"-l25", "a.c"}, "a.c", 25},
      {{"-l 25", "a.c"}, "a.c", 25},
      {{"-l", "25", "a.c"}, std::nullopt, 0},
      {{"-lx", "a.c"}, std::nullopt, 0},
      {{"a.c", "b.c"}, std::nullopt, 0},
      {{"*.c"}, std::nullopt, 0},
      {{"-l3", "a?.c"}, std::nullopt, 0},
      {{}, std::nullopt, 0},
  };
  for (const HandOverCase& c : cases) {
    // The words "-l 25" and "-l", "25" join to the same line but expect different answers, so the
    // separate arguments must decide.
    std::vector<std::string> arguments = {"vexa32"};
    std::string line;
    for (const std::string& word : c.words) {
      arguments.push_back(word);
      line += (line.empty() ? "" : " ") + word;
    }
    // Starts at -1 so that an expected 0 proves the line was written, even when no name comes
    // back.
    int found = -1;
    EXPECT_EQ(ParseHandOverArgs(line, arguments, &found), c.name) << line;
    EXPECT_EQ(found, c.line) << line;
  }
}

TEST(HandOverArgsTest, RelativeNamesKeepTheirFolderPart) {
  const std::string here = QualifiedName(".");
  EXPECT_EQ(QualifiedName("sub/a.c"), here + "sub/a.c");
  EXPECT_EQ(QualifiedName("/x/../y/b.c"), "/y/b.c");
}

TEST(HandOverArgsTest, TheOpenDialogsListGivesEveryName) {
  const char one[] = "/home/u/a.c\0";
  EXPECT_EQ(SplitMultipleSelection(one), std::vector<std::string>{"/home/u/a.c"});
  // A name holding the old separator byte stays whole.
  const char several[] = "/home/u\0a.c\0b \x04 c.txt\0\0";
  EXPECT_EQ(SplitMultipleSelection(several),
            (std::vector<std::string>{"/home/u/a.c", "/home/u/b \x04 c.txt"}));
}

}  // namespace
