// grep's pattern compiler and matcher: a pattern (the first line) compiled,
// listed and run over the lines of the rest, each at most the 512 bytes the
// reader hands over at once.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "tests/fuzz/FuzzFile.h"
#include "utilities/grep/GrepMatcher.h"
#include "utilities/grep/GrepPattern.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string source, text;
  fuzz::SplitFirstLine(fuzz::Text(data, size), source, text);
  GrepPattern pattern;
  PatternError error;
  if (pattern.Compile(source, error) != GrepPattern::kCompiled) return 0;
  pattern.Listing();
  GrepMatcher matcher(pattern);
  std::string_view rest(text);
  while (!rest.empty()) {
    std::size_t length = rest.find('\n');
    length = length == std::string_view::npos ? rest.size() : length + 1;
    if (length > 511) length = 511;
    matcher.Matches(rest.substr(0, length));
    if (matcher.Broken()) __builtin_trap();  // the compiler made an opcode the matcher lacks
    rest.remove_prefix(length);
  }
  return 0;
}
