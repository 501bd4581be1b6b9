// Runs a compiled grep pattern over lines of text.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string_view>

#include "utilities/grep/GrepPattern.h"

// Tries the pattern at every position of a line. A line is its text without
// the line end, so `$` matches at the end of the text and `.` never matches
// a new-line; an empty line is never tried.
class GrepMatcher {
 public:
  // With a trace stream, every call and step is written to it (debug level 2).
  explicit GrepMatcher(const GrepPattern& pattern, std::FILE* trace = nullptr);

  bool Matches(std::string_view line);

  // True once an unknown opcode was met; the caller reports and stops.
  bool Broken() const { return broken_; }
  int BadOpcode() const { return badOpcode_; }

 private:
  static constexpr std::ptrdiff_t kNoMatch = -1;

  // The end of a match of `code` at `pos`, or kNoMatch.
  std::ptrdiff_t Match(std::size_t pos, const unsigned char* code);
  // Past one item's code (a closure's item with its end byte included).
  static const unsigned char* SkipItem(const unsigned char* code);
  bool TryAt(std::size_t pos) { return Match(pos, code_) != kNoMatch; }

  const unsigned char* code_;
  std::FILE* trace_;
  std::string_view line_;
  bool broken_ = false;
  int badOpcode_ = 0;
  // A literal the first item of the pattern must match, for a quick scan.
  int firstChar_ = -1;
  bool anchored_ = false;
};
