#include "editor/document/regex/RegexMatcher.h"

#include <algorithm>
#include <cstring>

#include "editor/document/regex/CaseBlind.h"
#include "editor/document/regex/RegexCompile.h"
#include "editor/document/regex/RegexExecute.h"

RegexMatcher::RegexMatcher(int mode) { SetCaseMode(mode); }

int RegexMatcher::SetCaseMode(int mode) {
  CaseBlindMatching = mode == 1 ? 0 : 1;
  return CaseBlindMatching;
}

int RegexMatcher::Find(const char* text, const char* pattern) {
  if (text == nullptr || pattern == nullptr) return 0;
  RegexProgramPtr program = RegexCompile(pattern);
  if (program == nullptr) return 0;
  if (!RegexExecute(program.get(), text)) return 0;
  const char* start = program->groupStart[0];
  const char* end = program->groupEnd[0];
  if (start == nullptr || end == nullptr) return 0;
  const auto length = std::min(static_cast<std::uint32_t>(end - start), kMaxMatchLength);
  std::memcpy(matchText, start, length);
  matchText[length] = '\0';
  matchLength = length;
  matchOffset = static_cast<std::uint32_t>(start - text);
  return 1;
}
