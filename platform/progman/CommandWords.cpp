#include "platform/progman/CommandWords.h"

#include <cctype>

namespace progman {

namespace {

bool IsPlain(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) ||
         std::string_view("_./:+,=@%-").find(c) != std::string_view::npos;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

}  // namespace

std::string QuoteCommandWord(std::string_view word) {
  bool plain = !word.empty();
  for (char c : word) plain = plain && IsPlain(c);
  if (plain) return std::string(word);
  std::string quoted = "'";
  for (char c : word) {
    if (c == '\'')
      quoted += "'\\''";
    else
      quoted += c;
  }
  return quoted + "'";
}

bool SplitCommandWords(std::string_view line, std::vector<std::string>& words) {
  words.clear();
  std::size_t pos = 0;
  while (true) {
    while (pos < line.size() && IsBlank(line[pos])) ++pos;
    if (pos == line.size()) return true;
    std::string word;
    while (pos < line.size() && !IsBlank(line[pos])) {
      char c = line[pos++];
      if (c == '\'') {
        std::size_t close = line.find('\'', pos);
        if (close == std::string_view::npos) return false;
        word += line.substr(pos, close - pos);
        pos = close + 1;
      } else if (c == '"') {
        for (;;) {
          if (pos == line.size()) return false;
          c = line[pos++];
          if (c == '"') break;
          if (c == '\\' && pos < line.size() &&
              std::string_view("\"\\$`\n").find(line[pos]) != std::string_view::npos)
            c = line[pos++];
          word += c;
        }
      } else if (c == '\\') {
        if (pos == line.size()) return false;
        word += line[pos++];
      } else {
        word += c;
      }
    }
    words.push_back(std::move(word));
  }
}

}  // namespace progman
