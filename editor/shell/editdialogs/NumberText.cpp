/*
 * Reads a number digit by digit and stops at the first other character.
 */
#include "editor/shell/editdialogs/NumberText.h"

int ReadDecimal(const std::string& text, int max) {
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
    // Tested after each digit, so value never grows far past max: with max 99, "150" goes 1, 15,
    // 150 and gives 99.
    if (value > max) return max;
  }
  return static_cast<int>(value);
}
