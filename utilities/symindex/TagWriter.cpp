#include "utilities/symindex/TagWriter.h"

void TagWriter::WriteTag(const char* kind, const std::string& name, long lineCount,
                         std::string_view line) {
  std::fprintf(out_, "%s: %-30.35s %s\t%ld\t/^", kind, name.c_str(), fileName_.c_str(), lineCount);
  // The pattern is searched as a regular expression anchored at both ends.
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '\\' || (c == '^' && i == 0) || (c == '$' && i + 1 == line.size()))
      std::fputc('\\', out_);
    std::fputc(c, out_);
  }
  std::fputs("$/\n", out_);
}

void TagWriter::WriteMacro(const std::string& name, bool header, long lineCount) {
  if (!header) std::fputs("define  : ", out_);
  std::fprintf(out_, "%-30s %s\t%ld\n", name.c_str(), fileName_.c_str(), lineCount);
}
