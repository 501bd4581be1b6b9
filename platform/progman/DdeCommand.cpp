#include "platform/progman/DdeCommand.h"

#include <cctype>

namespace progman {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool NeedsQuotes(std::string_view text) {
  for (char c : text)
    if (std::string_view(" ,()[]\"").find(c) != std::string_view::npos ||
        static_cast<unsigned char>(c) < 0x20)
      return true;
  return false;
}

class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  bool AtEnd() {
    SkipBlanks();
    return pos_ == text_.size();
  }
  bool Take(char c) {
    SkipBlanks();
    if (pos_ == text_.size() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  bool Name(std::string& name) {
    SkipBlanks();
    std::size_t start = pos_;
    while (pos_ < text_.size() && std::isalnum(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    name = text_.substr(start, pos_ - start);
    return !name.empty();
  }
  bool Parameter(std::string& value) {
    value.clear();
    SkipBlanks();
    if (pos_ < text_.size() && text_[pos_] == '"') {
      for (++pos_;; ++pos_) {
        if (pos_ == text_.size()) return false;
        if (text_[pos_] == '"') {
          if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
            ++pos_;
          } else {
            ++pos_;
            return true;
          }
        }
        value += text_[pos_];
      }
    }
    std::size_t start = pos_;
    while (pos_ < text_.size() &&
           std::string_view(",)\"[]").find(text_[pos_]) == std::string_view::npos)
      ++pos_;
    std::size_t end = pos_;
    while (end > start && IsBlank(text_[end - 1])) --end;
    value = text_.substr(start, end - start);
    return true;
  }

 private:
  void SkipBlanks() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

std::string QuoteDdeParameter(std::string_view parameter) {
  if (!NeedsQuotes(parameter)) return std::string(parameter);
  std::string quoted = "\"";
  for (char c : parameter) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string FormatDdeCommand(std::string_view name, const std::vector<std::string>& parameters) {
  std::string text = "[";
  text += name;
  text += '(';
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (i > 0) text += ',';
    text += QuoteDdeParameter(parameters[i]);
  }
  return text + ")]";
}

bool ParseDdeCommands(std::string_view text, std::vector<DdeCommand>& commands) {
  commands.clear();
  Scanner scan(text);
  while (!scan.AtEnd()) {
    DdeCommand command;
    if (!scan.Take('[') || !scan.Name(command.name)) return false;
    if (scan.Take('(')) {
      do {
        std::string value;
        if (!scan.Parameter(value)) return false;
        command.parameters.push_back(std::move(value));
      } while (scan.Take(','));
      if (!scan.Take(')')) return false;
    }
    if (!scan.Take(']')) return false;
    commands.push_back(std::move(command));
  }
  return !commands.empty();
}

}  // namespace progman
