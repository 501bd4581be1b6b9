// Windows-1252 bytes and Unicode: the glyph a byte shows and the byte a typed character makes.
#pragma once

namespace win {

// Control bytes (0-31, 127) show as the Unicode control pictures; undefined bytes as U+FFFD.
char32_t DisplayCharOfByte(unsigned char byte);
// The ANSI byte of a typed character, -1 when there is none.
int AnsiByteOfChar(char32_t ch);

}  // namespace win
