// A compiled regular expression: the match positions, the skip-ahead hints
// and the byte code, all in one heap block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// Node opcodes of the byte code. Each node is opcode, a 16-bit link (high byte
// first; 0 = no next node; backwards for OpBack) and an optional operand.
enum RegexOpcode : unsigned char {
  OpEnd = 0,
  OpTextStart = 1,
  OpTextEnd = 2,
  OpAnyChar = 3,
  OpAnyOf = 4,
  OpAnyBut = 5,
  OpBranch = 6,
  OpBack = 7,
  OpLiteral = 8,
  OpNothing = 9,
  OpStar = 10,
  OpPlus = 11,
  OpWordStart = 12,
  OpWordEnd = 13,
  OpOpen = 20,   // OpOpen + n opens group n (1-9)
  OpClose = 30,  // OpClose + n closes group n (1-9)
};

inline constexpr unsigned char kRegexMagic = 0234;
inline constexpr int kRegexGroups = 10;  // the whole match and groups 1-9
inline constexpr std::size_t kRegexNodeSize = 3;

struct RegexProgram;

struct RegexProgramFree {
  void operator()(RegexProgram* program) const;
};

using RegexProgramPtr = std::unique_ptr<RegexProgram, RegexProgramFree>;

struct RegexProgram {
  const char* groupStart[kRegexGroups];  // none (nullptr) when not matched
  const char* groupEnd[kRegexGroups];
  char firstChar;               // when not 0, every match begins with it
  std::uint8_t anchored;        // every match begins at the subject's start
  const char* requiredLiteral;  // inside the code; none or a literal every match holds
  std::int32_t requiredLength;
  std::size_t codeSize;

  // The record with codeSize bytes of code behind it, cleared; null when the
  // allocation fails.
  static RegexProgramPtr Allocate(std::size_t codeSize);

  unsigned char* Code() { return reinterpret_cast<unsigned char*>(this + 1); }
  const unsigned char* Code() const { return reinterpret_cast<const unsigned char*>(this + 1); }
};
