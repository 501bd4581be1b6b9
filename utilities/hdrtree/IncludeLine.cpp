#include "utilities/hdrtree/IncludeLine.h"

IncludeName ParseIncludeLine(std::string_view line) {
  constexpr std::string_view kDirective = "#include ";
  IncludeName result;
  if (!line.starts_with(kDirective)) return result;
  const std::size_t open = line.find_first_not_of(" \t", kDirective.size());
  if (open == std::string_view::npos) return result;
  char close;
  IncludeName::Kind kind;
  if (line[open] == '<') {
    close = '>';
    kind = IncludeName::kSystem;
  } else if (line[open] == '"') {
    close = '"';
    kind = IncludeName::kQuoted;
  } else {
    return result;
  }
  const std::size_t end = line.find(close, open + 1);
  if (end == std::string_view::npos) return result;
  result.kind = kind;
  result.name = line.substr(open + 1, end - open - 1);
  return result;
}
