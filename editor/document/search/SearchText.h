// The escape forms of the find text and of the replacement, and the filling
// of the replacement's slots.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// "\t" becomes a TAB and "\\" one backslash; every other backslash stays with
// the character after it.
std::string ConvertFindEscapes(std::string_view typed);

// The replacement after escape conversion: every backslash other than "\t"
// and "\\" becomes a slot for the matched text, the character after it stays.
struct ReplacementTemplate {
  static constexpr int kFilledSlots = 3;

  std::string text;                // without the slots
  std::vector<std::size_t> slots;  // where each slot stands in text, in order

  static ReplacementTemplate Convert(std::string_view typed);
  bool HasSlots() const { return !slots.empty(); }
  // The text with the first three slots filled by match (later ones stay empty).
  std::string Fill(std::string_view match) const;
};
