#include "platform/progman/DesktopEntryText.h"

#include <gtest/gtest.h>

namespace {

TEST(DesktopEntryText, EscapesValues) {
  EXPECT_EQ(progman::EscapeDesktopValue("Read Me (x)"), "Read Me (x)");
  EXPECT_EQ(progman::EscapeDesktopValue(" a\\b\nc\td\re\x01"), "\\sa\\\\b\\nc\\td\\re");
}

TEST(DesktopEntryText, FormatsExecArguments) {
  const struct {
    std::vector<std::string> words;
    const char* exec;
  } cases[] = {
      {{"/opt/vexa/vexa32"}, "/opt/vexa/vexa32"},
      {{"/home/a b/vexa32", "x"}, "\"/home/a b/vexa32\" x"},
      {{"xdg-open", "/opt/100%/READ ME"}, "xdg-open \"/opt/100%%/READ ME\""},
      {{"p", "a\\b"}, "p \"a\\\\\\\\b\""},  // quoted as a\\b, then escaped as a string
      {{"p", "$x`y\"z"}, "p \"\\\\$x\\\\`y\\\\\"z\""},
      {{"p", ""}, "p \"\""},
  };
  for (const auto& c : cases) EXPECT_EQ(progman::FormatExec(c.words), c.exec) << c.exec;
}

TEST(DesktopEntryText, EncodesIdsAndText) {
  EXPECT_EQ(progman::EncodeIdPart("Vexa Editor"), "Vexa_20Editor");
  EXPECT_EQ(progman::EncodeIdPart("a-b_c"), "a_2Db_5Fc");
  EXPECT_NE(progman::EncodeIdPart("Read Me"), progman::EncodeIdPart("Read-Me"));
  EXPECT_EQ(progman::AnsiToUtf8("caf\xE9 \x80"), "caf\xC3\xA9 \xE2\x82\xAC");
  EXPECT_EQ(progman::AnsiToUtf8("caf\xC3\xA9"), "caf\xC3\xA9");  // already UTF-8
  EXPECT_FALSE(progman::IsValidUtf8("\xC0\x80"));                // overlong
  EXPECT_FALSE(progman::IsValidUtf8("\xED\xA0\x80"));            // surrogate
  EXPECT_TRUE(progman::IsValidUtf8("\xF0\x9F\x98\x80"));
  EXPECT_EQ(progman::EscapeXml("a&b<c>\"'"), "a&amp;b&lt;c&gt;&quot;&apos;");
}

}  // namespace
