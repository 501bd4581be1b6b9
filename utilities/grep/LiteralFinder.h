// Finds a literal in text without regard to case, to skip text that cannot match.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class LiteralFinder {
 public:
  static constexpr std::size_t kNone = std::string_view::npos;

  // `literal` is lower-cased and not empty.
  explicit LiteralFinder(std::string literal);

  // Picks the character to search for by how rarely it occurs in a sample
  // of the text (its first kSampleSize bytes) rather than by a guess.
  void Tune(std::string_view sample);
  static constexpr std::size_t kSampleSize = 1 << 16;

  // Starts on a new text (kept by reference until the next Reset).
  void Reset(std::string_view text);
  // The start of the next occurrence at or after `from`, or kNone. Calls
  // for one text must come with growing `from`.
  std::size_t Next(std::size_t from);

 private:
  // The next hit of one case of the rare character, searched once and kept
  // while it lies at or after the position asked for.
  struct Hit {
    std::size_t from = kNone;  // where the kept hit was searched from; kNone: none kept
    std::size_t at = kNone;
  };

  bool EqualAt(std::size_t start) const;
  std::size_t NextHit(Hit& hit, char c, std::size_t want) const;

  std::string literal_;
  std::size_t rare_ = 0;        // the literal's least common character is searched for
  char lower_ = 0, upper_ = 0;  // its two cases (the same for a non-letter)
  std::string_view text_;
  Hit lowerHit_, upperHit_;
};
