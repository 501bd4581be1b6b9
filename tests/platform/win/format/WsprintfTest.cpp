/*
 * Checks FormatWindows with a table of formats and typed arguments, then the calls that write to a
 * caller's buffer, for where they cut the text and what length they return.
 */
#include "platform/win/format/Wsprintf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace win;

TEST(Wsprintf, FormatsByTheWindowsRules) {
  // In %05d the sign counts towards the width and the zeros follow it, so -42 becomes -0042.
  struct Case {
    const char* format;
    std::vector<FormatArg> args;
    const char* expected;
  } cases[] = {
      {"Line %d of %s", {12, "a.c"}, "Line 12 of a.c"},
      {"%5d|%-5d|%05d", {42, 42, -42}, "   42|42   |-0042"},
      {"%u %x %X %#x %#X", {-1, 255, 255, 255, 0}, "4294967295 ff FF 0xff 0"},
      {"%.3d %.2s %-4s|", {7, "abcdef", "ab"}, "007 ab ab  |"},
      {"%ld %lu %hd %c%c", {-5, 5, 6, 'o', 'k'}, "-5 5 6 ok"},
      {"100%% %s %s", {"x"}, "100% x (null)"},  // a missing text prints (null)
      {"%d %s", {"text", 3}, "0 (null)"},       // mismatched arguments are harmless
      {"%f %q end %", {}, "f q end "},          // unknown letters print themselves
      {"%p", {0x1234}, "00001234"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatWindows(c.format, c.args), c.expected) << c.format;
}

TEST(Wsprintf, ClassicCallsCutTheirOutput) {
  char buffer[2000];
  // A sentinel just past the limit: a write beyond it would change the mark.
  buffer[kWsprintfLimit] = '#';
  std::string longText(1500, 'x');
  // Callers size the buffer by the Windows maximum, 1024 bytes with the NUL.
  EXPECT_EQ(wsprintf(buffer, "%s|%d", longText.c_str(), 5), kWsprintfLimit - 1);
  EXPECT_EQ(std::string(buffer), std::string(1023, 'x'));
  EXPECT_EQ(buffer[kWsprintfLimit], '#');
  EXPECT_EQ(wsprintf(buffer, "%s=%d", "n", -7), 4);
  EXPECT_STREQ(buffer, "n=-7");
  char small[6];
  // Six bytes hold five characters and the NUL; the result counts what was written, not the eight
  // asked for.
  EXPECT_EQ(wnsprintf(small, sizeof small, "%s", "abcdefgh"), 5);
  EXPECT_STREQ(small, "abcde");
}
