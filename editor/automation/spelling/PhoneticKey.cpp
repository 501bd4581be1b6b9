/*
 * Turns a word into a fixed-length key by keeping its first character and collecting codes for the
 * following letters until four are placed or the word ends.
 */
#include "editor/automation/spelling/PhoneticKey.h"

namespace {

constexpr char kCodes[] = "13451340144677134845131404";  // A to Z
constexpr int kCodeCount = 4;

char Capital(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

char PhoneticCode(char c) {
  c = Capital(c);
  return c >= 'A' && c <= 'Z' ? kCodes[c - 'A'] : '\0';
}

char* PhoneticKey(std::string_view word, char* result) {
  if (word.empty()) {
    result[0] = '\0';
    return result;
  }
  // Filling with '0' first pads the keys of short words to five characters.
  for (int i = 0; i < kPhoneticKeySize - 1; ++i) result[i] = '0';
  result[kPhoneticKeySize - 1] = '\0';
  result[0] = Capital(word[0]);
  // The first character's code counts as the previous one, so the second l of "Lloyd" adds
  // nothing.
  char previous = PhoneticCode(word[0]);
  int placed = 0;
  for (std::size_t i = 1; i < word.size() && placed < kCodeCount; ++i) {
    const char code = PhoneticCode(word[i]);
    // A vowel never ends the key; a repeat counts only when something came between.
    if (code != '\0' && code != '0' && code != previous && !(code == '1' && placed == 3))
      result[1 + placed++] = code;
    // Also kept for skipped characters, so a hyphen between two equal codes lets the second one
    // count.
    previous = code;
  }
  return result;
}
