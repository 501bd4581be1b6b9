// The editor's one way to use a regular expression: compile, search one text,
// keep a copy of the match. Also the switch of the program-wide case flag.
#pragma once

#include <cstdint>

class RegexMatcher {
 public:
  static constexpr std::uint32_t kMaxMatchLength = 1024;

  // mode 1 = case-sensitive; any other mode makes every matcher case-blind.
  explicit RegexMatcher(int mode);
  virtual ~RegexMatcher() = default;

  // Sets the program-wide case flag as the constructor does; returns its new value.
  int SetCaseMode(int mode);

  // 1 when pattern matches in text (both NUL-terminated); the match fields
  // change only then. 0 for no match, a bad pattern or a missing argument.
  int Find(const char* text, const char* pattern);

  // The last match, cut to kMaxMatchLength characters and NUL-terminated.
  char matchText[kMaxMatchLength + 1] = {};
  std::uint32_t matchLength = 0;  // cut like matchText
  std::uint32_t matchOffset = 0;  // of the match's first character in the text
};
