// The function tables, their order and lookup, and the formatter that
// stands in for printf.
#include <gtest/gtest.h>

#include "macro/functions/MacroArgs.h"
#include "macro/functions/MacroFuncs.h"

#include <string>
#include <vector>

namespace {

TEST(MacroFuncs, TablesAreSortedAndComplete) {
  ASSERT_EQ(sMacroCount, 28);
  ASSERT_EQ(sEditorMacroCount, 17);
  for (int i = 1; i < sMacroCount; ++i)
    EXPECT_LT(FunctionCompare(MacroFuncs[i - 1].pszName, MacroFuncs[i].pszName), 0)
        << MacroFuncs[i].pszName;
  for (int i = 0; i < sEditorMacroCount; ++i) {
    if (i > 0) {
      EXPECT_LT(FunctionCompare(EditorMacroFuncs[i - 1].pszName, EditorMacroFuncs[i].pszName), 0);
    }
    // Every editor row is a console row with the same routine.
    const MACROFUNC* console = FindFunction(EditorMacroFuncs[i].pszName);
    ASSERT_NE(console, nullptr);
    EXPECT_EQ(console->pfnMacro, EditorMacroFuncs[i].pfnMacro);
  }
}

TEST(MacroFuncs, LookupIgnoresCase) {
  EXPECT_LT(FunctionCompare("getdisk", "get_number"), 0);
  EXPECT_STREQ(FindFunction("PRINTF")->pszName, "printf");
  EXPECT_STREQ(FindFunction("Printf")->pszName, "printf");
  EXPECT_EQ(FindFunction("put_string")->pfnMacro, FindFunction("printf")->pfnMacro);
  for (const char* missing : {"", "print", "printff", "zzz", "a"})
    EXPECT_EQ(FindFunction(missing), nullptr) << missing;
  EXPECT_EQ(FindFunction(EditorMacroFuncs, sEditorMacroCount, "printf"), nullptr);
}

TEST(MacroArgs, FormatSubstitutesOnlyGivenValues) {
  struct Row {
    const char* format;
    std::vector<std::string> values;
    const char* printed;
  };
  const Row rows[] = {
      {"%d items", {"3"}, "3 items"},
      {"%5d", {"3"}, "3d"},
      {"%s|%c|%x", {"a", "b", "c"}, "a|b|c"},
      {"100%%", {"7"}, "1007"},
      {"%d and %d", {"1"}, "1 and %d"},
      {"%n%n", {}, "%n%n"},
      {"\\%d", {"1"}, "\\%d"},
      {"end %", {"1"}, "end %"},
      {"", {"1"}, ""},
  };
  for (const Row& row : rows)
    EXPECT_EQ(FormatValues(row.format, row.values), row.printed) << row.format;
}

TEST(MacroArgs, FixLineFeedsMakesBlankAndNewline) {
  EXPECT_EQ(FixLineFeeds("a\\nb\\n"), "a \nb \n");
  EXPECT_EQ(FixLineFeeds("\\t\\"), "\\t\\");
}

}  // namespace
