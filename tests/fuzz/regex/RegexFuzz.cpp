// The editor's regular expressions: a pattern (the first line) compiled and
// run over a subject (the rest), in both case modes, directly and through
// the matcher the search commands use.
#include <cstddef>
#include <cstdint>
#include <string>

#include "editor/document/regex/CaseBlind.h"
#include "editor/document/regex/RegexCompile.h"
#include "editor/document/regex/RegexExecute.h"
#include "editor/document/regex/RegexMatcher.h"
#include "tests/fuzz/FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string pattern, subject;
  fuzz::SplitFirstLine(fuzz::Text(data, size), pattern, subject);
  for (const int mode : {0, 1}) {
    RegexMatcher matcher(mode);
    if (RegexProgramPtr program = RegexCompile(pattern.c_str())) {
      if (RegexExecute(program.get(), subject.c_str()) == 1 &&
          (program->groupStart[0] < subject.c_str() ||
           program->groupEnd[0] > subject.c_str() + subject.size() ||
           program->groupEnd[0] < program->groupStart[0]))
        __builtin_trap();  // a match must lie inside the subject
    }
    matcher.Find(subject.c_str(), pattern.c_str());
  }
  return 0;
}
