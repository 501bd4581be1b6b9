#include "editor/document/helpers/TextHelpers.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/win/backend/NullBackend.h"

TEST(TextHelpers, FindNoCase) {
  struct Case {
    const char *text, *pattern;
    int position;
  } cases[] = {{"aaab", "aab", 1}, {"xABCx", "abc", 1}, {"abc", "", -1},      {"ab", "abc", -1},
               {"", "a", -1},      {"Hello", "LLO", 2}, {"a\xC4", "\xE4", -1}};  // only A-Z fold
  for (const Case& c : cases)
    EXPECT_EQ(FindNoCase(c.text, c.pattern), c.position) << c.text << "/" << c.pattern;
}

TEST(TextHelpers, TrimTrailingBlanks) {
  struct Case {
    const char *text, *expected;
  } cases[] = {{"abc  ", "abc"}, {"   ", ""}, {"a\t ", "a\t"}, {"", ""}, {" a", " a"}};
  for (const Case& c : cases) {
    std::string buffer = c.text;
    EXPECT_STREQ(TrimTrailingBlanks(buffer.data()), c.expected);
  }
}

TEST(TextHelpers, IsKeyDownReadsTheAsyncState) {
  win::TheNullBackend().SetKeyDown(0x1B, true);
  EXPECT_EQ(IsKeyDown(0x1B), 1);
  EXPECT_EQ(IsKeyDown(0x0D), 0);
  win::TheNullBackend().Clear();
}
