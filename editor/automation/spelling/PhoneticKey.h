#pragma once
// The sound-alike key of a word: its first character in capitals and four digit codes, so
// that words spelled differently but sounding alike (Robert, Rupert) share a key.

#include <string_view>

inline constexpr int kPhoneticKeySize = 6;  // five characters and the NUL

// The code of a letter ('0' to '8'), or 0 for a character that is no letter A to Z.
char PhoneticCode(char c);
// Writes the key into result (kPhoneticKeySize characters) and returns it; an empty word
// gives an empty key.
char* PhoneticKey(std::string_view word, char* result);
