// grep's own pattern language, compiled into a byte code.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Opcodes of the byte code; the values show in the debug listing.
enum GrepOp : unsigned char {
  kOpChar = 1,  // operand: the character, lower-cased
  kOpLineStart = 2,
  kOpLineEnd = 3,
  kOpAny = 4,
  kOpClass = 5,  // operand: count byte (1 + member bytes), then members
  kOpNotClass = 6,
  kOpStar = 7,  // the item, then kOpEnd
  kOpPlus = 8,
  kOpOptional = 9,
  kOpAlpha = 10,
  kOpDigit = 11,
  kOpAlnum = 12,
  kOpSpace = 13,
  kOpRange = 14,  // inside a class: low, high
  kOpEnd = 15,
};

// Where and why a pattern was refused.
struct PatternError {
  const char* message = "";
  std::size_t stop = 0;  // the position just after the offending character
  char character = 0;
};

// A compiled pattern. Case never matters: every literal is kept lower-cased.
class GrepPattern {
 public:
  static constexpr std::size_t kMaxSize = 256;  // bytes, the final 0 included

  enum Result { kCompiled = 0, kBadPattern = 1, kTooComplex = 2 };

  Result Compile(std::string_view source, PatternError& error);

  // The byte code, ending with kOpEnd and a 0 byte.
  const std::vector<unsigned char>& Code() const { return code_; }

  // Every byte as "%c " when above 31, else "\%o ", then a new-line.
  std::string Listing() const;

 private:
  enum class Item { kNone, kLineStart, kLineEnd, kOther };

  bool CompileClass(std::string_view source, std::size_t& at, PatternError& error);

  std::vector<unsigned char> code_;
};
