#include "utilities/grep/LiteralFinder.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Rough commonness of a character in text, to search for the rarest.
int Commonness(char c) {
  static constexpr std::string_view kLetters = "zjqxkvbpygfwmucldrhsnioate";
  if (c == ' ') return 100;
  if (const std::size_t at = kLetters.find(c); at != std::string_view::npos)
    return 60 + static_cast<int>(at);
  if (c >= '0' && c <= '9') return 75;
  return 50;
}

}  // namespace

LiteralFinder::LiteralFinder(std::string literal) : literal_(std::move(literal)) {
  for (std::size_t i = 0; i < literal_.size(); ++i)
    if (Commonness(literal_[i]) < Commonness(literal_[rare_])) rare_ = i;
  lower_ = literal_[rare_];
  upper_ = (lower_ >= 'a' && lower_ <= 'z') ? static_cast<char>(lower_ - 'a' + 'A') : lower_;
}

void LiteralFinder::Tune(std::string_view sample) {
  sample = sample.substr(0, kSampleSize);
  std::array<std::size_t, 256> counts{};
  for (const char c : sample) ++counts[static_cast<unsigned char>(c)];
  auto seen = [&](char c) {
    const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    const std::size_t n = counts[static_cast<unsigned char>(c)];
    return upper == c ? n : n + counts[static_cast<unsigned char>(upper)];
  };
  for (std::size_t i = 0; i < literal_.size(); ++i) {
    const std::size_t n = seen(literal_[i]), best = seen(literal_[rare_]);
    if (n < best || (n == best && Commonness(literal_[i]) < Commonness(literal_[rare_]))) rare_ = i;
  }
  lower_ = literal_[rare_];
  upper_ = (lower_ >= 'a' && lower_ <= 'z') ? static_cast<char>(lower_ - 'a' + 'A') : lower_;
  lowerHit_ = upperHit_ = Hit{};
}

void LiteralFinder::Reset(std::string_view text) {
  text_ = text;
  lowerHit_ = upperHit_ = Hit{};
}

std::size_t LiteralFinder::NextHit(Hit& hit, char c, std::size_t want) const {
  const bool kept = hit.from != kNone && hit.from <= want && (hit.at == kNone || hit.at >= want);
  if (!kept) {
    hit.from = want;
    const void* found =
        want < text_.size() ? std::memchr(text_.data() + want, c, text_.size() - want) : nullptr;
    hit.at =
        found ? static_cast<std::size_t>(static_cast<const char*>(found) - text_.data()) : kNone;
  }
  return hit.at;
}

bool LiteralFinder::EqualAt(std::size_t start) const {
  if (start + literal_.size() > text_.size()) return false;
  for (std::size_t i = 0; i < literal_.size(); ++i)
    if (Lower(text_[start + i]) != literal_[i]) return false;
  return true;
}

std::size_t LiteralFinder::Next(std::size_t from) {
  for (;;) {
    const std::size_t want = from + rare_;
    const std::size_t atLower = NextHit(lowerHit_, lower_, want);
    const std::size_t hit =
        upper_ == lower_ ? atLower : std::min(atLower, NextHit(upperHit_, upper_, want));
    if (hit == kNone) return kNone;
    const std::size_t start = hit - rare_;
    if (EqualAt(start)) return start;
    from = start + 1;
  }
}
