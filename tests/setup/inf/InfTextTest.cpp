/*
 * Checks the text helpers beneath the INF reader: number parsing, trimming, field splitting and
 * the check that turns a DOS or Unix name into a relative path. The cases need no files and share
 * no state.
 */
#include "setup/inf/InfText.h"

#include <gtest/gtest.h>

namespace {

TEST(InfText, ParseDecimalReadsLeadingDigits) {
  // Without a leading digit the result is 0, and large values stop at 65535 instead of wrapping:
  // 70000 would wrap to 4464.
  const struct {
    const char* text;
    std::uint16_t value;
  } cases[] = {{"1500KB", 1500}, {"42", 42},       {"", 0},          {"KB", 0},
               {"-5", 0},        {"65535", 65535}, {"70000", 65535}, {"99999999999", 65535}};
  for (const auto& c : cases) EXPECT_EQ(setup::ParseDecimal(c.text), c.value) << c.text;
}

TEST(InfText, TrimBlanksAndSplitFields) {
  std::string text = " \t a b \t";
  setup::TrimBlanks(text);
  EXPECT_EQ(text, "a b");
  using Fields = std::vector<std::string>;
  // Missing fields come back empty, and with too many the last keeps the rest, commas included.
  EXPECT_EQ(setup::SplitFields(" a , b ,c", 4), (Fields{"a", "b", "c", ""}));
  EXPECT_EQ(setup::SplitFields("a,b,c,d,e", 3), (Fields{"a", "b", "c,d,e"}));
  EXPECT_EQ(setup::SplitFields("", 2), (Fields{"", ""}));
}

TEST(InfText, ToRelativePathKeepsNamesBelowTheFolder) {
  // A ".." part refuses the name even where the path would stay inside, as in "a/..", while "..."
  // and "..x" are plain names.
  const struct {
    const char* name;
    bool safe;
    const char* path;
  } cases[] = {
      {"README.TXT", true, "README.TXT"},
      {"HELP\\VEXA.HLP", true, "HELP/VEXA.HLP"},
      {"a\\.\\b//c\\", true, "a/b/c"},
      {".", true, "."},
      {"", true, "."},
      {"..\\secret", false, ""},
      {"a/../../b", false, ""},
      {"a/..", false, ""},
      {"/etc/passwd", false, ""},
      {"\\WINDOWS", false, ""},
      {"C:\\WINDOWS", false, ""},
      {"C:FOO", false, ""},
      {"...", true, "..."},
      {"..x", true, "..x"},
  };
  for (const auto& c : cases) {
    std::string path;
    EXPECT_EQ(setup::ToRelativePath(c.name, path), c.safe) << c.name;
    if (c.safe) {
      EXPECT_EQ(path, c.path) << c.name;
    }
  }
}

}  // namespace
