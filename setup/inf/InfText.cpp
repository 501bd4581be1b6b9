#include "setup/inf/InfText.h"

#include <algorithm>
#include <cctype>

namespace setup {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

void TrimBlanks(std::string& text) {
  std::size_t end = text.size();
  while (end > 0 && IsBlank(text[end - 1])) --end;
  std::size_t begin = 0;
  while (begin < end && IsBlank(text[begin])) ++begin;
  text = text.substr(begin, end - begin);
}

std::uint16_t ParseDecimal(std::string_view text) {
  unsigned value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    value = std::min(value * 10 + static_cast<unsigned>(c - '0'), 65535u);
  }
  return static_cast<std::uint16_t>(value);
}

std::vector<std::string> SplitFields(std::string_view line, std::size_t count) {
  std::vector<std::string> fields;
  while (fields.size() + 1 < count) {
    std::size_t comma = line.find(',');
    if (comma == std::string_view::npos) break;
    fields.emplace_back(line.substr(0, comma));
    line.remove_prefix(comma + 1);
  }
  fields.emplace_back(line);
  fields.resize(count);
  for (std::string& field : fields) TrimBlanks(field);
  return fields;
}

std::string CutToField(std::string text, std::size_t size) {
  if (text.size() >= size) text.resize(size - 1);
  return text;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

bool ToRelativePath(std::string_view name, std::string& path) {
  path.clear();
  // A drive ("C:...") or a leading separator makes the name a path of its own.
  if (name.find(':') != std::string_view::npos) return false;
  if (!name.empty() && (name[0] == '/' || name[0] == '\\')) return false;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view part = name.substr(start, end - start);
    if (part == "..") return false;
    if (!part.empty() && part != ".") {
      if (!path.empty()) path += '/';
      path += part;
    }
    start = end + 1;
  }
  if (path.empty()) path += '.';
  return true;
}

}  // namespace setup
