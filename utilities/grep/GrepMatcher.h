// Runs a compiled grep pattern over lines of text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "utilities/grep/GrepPattern.h"
#include "utilities/grep/LiteralFinder.h"

// Tries the pattern at every position of a line. A line is its text without
// the line end, so `$` matches at the end of the text and `.` never matches
// a new-line; an empty line is never tried.
class GrepMatcher {
 public:
  // With a trace stream, every call and step is written to it (debug level 2)
  // and no position is skipped.
  explicit GrepMatcher(const GrepPattern& pattern, std::FILE* trace = nullptr);

  bool Matches(std::string_view line);

  // Lower-cased text that every match holds in some case (the longest run of
  // literals at the top level of the pattern); empty when there is none or
  // while tracing. A caller may skip lines without it.
  const std::string& RequiredLiteral() const { return required_; }
  // True when the pattern is that literal alone: a line holding it matches.
  bool OnlyLiteral() const { return onlyLiteral_; }

  // True once an unknown opcode was met; the caller reports and stops.
  bool Broken() const { return broken_; }
  int BadOpcode() const { return badOpcode_; }

 private:
  static constexpr std::ptrdiff_t kNoMatch = -1;

  // The end of a match of `code` at `pos`, or kNoMatch.
  std::ptrdiff_t Match(std::size_t pos, const unsigned char* code);
  bool TryAt(std::size_t pos) { return Match(pos, code_) != kNoMatch; }
  bool MatchesAnywhere(std::string_view line);
  // Past one item's code (a closure's item with its end byte included).
  static const unsigned char* SkipItem(const unsigned char* code);
  // Whether a one-character item takes `c` (which lies inside the text).
  static bool TakesChar(const unsigned char* item, unsigned char c);
  static bool IsOneCharItem(unsigned char op);
  // The same answer from the item's table, built once per pattern (not
  // while tracing).
  bool Takes(const unsigned char* item, unsigned char c) const {
    return tables_[tableOf_[static_cast<std::size_t>(item - code_)]][c];
  }
  // Past the characters from `pos` that a one-character item takes.
  std::size_t SkipRun(const unsigned char* item, std::size_t pos) const;
  void BuildTables(std::size_t size);

  // Failed tries of the rest of the pattern after a closure, by (closure,
  // position) for the current line: with two closures or more the back-off
  // would otherwise retry the same positions for every earlier choice.
  bool Failed(std::size_t slot, std::size_t pos);
  void NoteFailure(std::size_t slot, std::size_t pos);
  void StartLineMemo(std::size_t size);

  const unsigned char* code_;
  std::FILE* trace_;
  std::array<unsigned char, GrepPattern::kMaxSize> closureSlot_{};
  std::size_t closures_ = 0;
  std::vector<bool> failed_;
  bool memoReady_ = false;
  std::size_t stride_ = 0;
  std::string_view line_;
  bool broken_ = false;
  int badOpcode_ = 0;

  // What the pattern's shape allows skipping (see the constructor).
  bool anchored_ = false;
  bool leadingRun_ = false;
  bool hasStartSet_ = false;
  std::array<bool, 256> startSet_{};
  std::string required_;
  std::optional<LiteralFinder> finder_;
  // The pattern is nothing but literals: a line matches when it holds them.
  bool onlyLiteral_ = false;
  // Each one-character item's 256 answers, found by the item's offset.
  std::vector<std::array<bool, 256>> tables_;
  std::vector<unsigned char> tableOf_;
};
