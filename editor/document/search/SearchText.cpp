#include "editor/document/search/SearchText.h"

std::string ConvertFindEscapes(std::string_view typed) {
  std::string out;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    if (typed[i] == '\\' && i + 1 < typed.size() && (typed[i + 1] == 't' || typed[i + 1] == '\\')) {
      out += typed[i + 1] == 't' ? '\t' : '\\';
      ++i;
    } else {
      out += typed[i];
    }
  }
  return out;
}

ReplacementTemplate ReplacementTemplate::Convert(std::string_view typed) {
  ReplacementTemplate result;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    if (typed[i] != '\\') {
      result.text += typed[i];
    } else if (i + 1 < typed.size() && (typed[i + 1] == 't' || typed[i + 1] == '\\')) {
      result.text += typed[i + 1] == 't' ? '\t' : '\\';
      ++i;
    } else {
      result.slots.push_back(result.text.size());
    }
  }
  return result;
}

std::string ReplacementTemplate::Fill(std::string_view match) const {
  std::string out;
  out.reserve(text.size() + kFilledSlots * match.size());
  std::size_t from = 0;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    out.append(text, from, slots[i] - from);
    if (i < kFilledSlots) out.append(match);
    from = slots[i];
  }
  out.append(text, from, std::string::npos);
  return out;
}
