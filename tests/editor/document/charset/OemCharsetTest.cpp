#include "editor/document/charset/OemCharset.h"

#include <gtest/gtest.h>

namespace {

TEST(OemCharsetTest, TheTablesUndoEachOtherAndKeepSharedCharacters) {
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    EXPECT_EQ(AnsiToOemChar(OemToAnsiChar(c)), c) << b;
    EXPECT_EQ(OemToAnsiChar(AnsiToOemChar(c)), c) << b;
    // A character both sets have keeps its meaning.
    const char32_t oem = OemCharOfByte(static_cast<unsigned char>(b));
    for (int a = 0; a < 256; ++a) {
      if (oem != 0 && AnsiCharOfByte(static_cast<unsigned char>(a)) == oem) {
        EXPECT_EQ(OemToAnsiChar(c), static_cast<char>(a)) << b;
      }
    }
  }
  EXPECT_EQ(OemToAnsiChar('\xE1'), '\xDF');  // sharp s
  EXPECT_EQ(AnsiToOemChar('\xE9'), '\x82');  // e acute
}

TEST(OemCharsetTest, BuffersConvertInPlace) {
  char text[] =
      "\x81"
      "ber \x9B";  // "über ¢" in code page 437
  OemToAnsiBuffer(text, 6);
  EXPECT_STREQ(text,
               "\xFC"
               "ber \xA2");
  AnsiToOemBuffer(text, 6);
  EXPECT_STREQ(text,
               "\x81"
               "ber \x9B");
  EXPECT_EQ(AnsiCharOfByte(0x80), U'\u20AC');
  EXPECT_EQ(AnsiCharOfByte(0x81), 0u);
  EXPECT_EQ(OemCharOfByte(0xC4), U'\u2500');
}

}  // namespace
