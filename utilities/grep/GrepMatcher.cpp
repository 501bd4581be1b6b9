#include "utilities/grep/GrepMatcher.h"

#include <cstring>

namespace {

unsigned char Lower(unsigned char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

bool InClass(const unsigned char* members, std::size_t size, unsigned char c) {
  for (std::size_t i = 0; i < size;) {
    if (members[i] == kOpRange) {
      if (c >= members[i + 1] && c <= members[i + 2]) return true;
      i += 3;
    } else {
      if (c == members[i]) return true;
      ++i;
    }
  }
  return false;
}

}  // namespace

GrepMatcher::GrepMatcher(const GrepPattern& pattern, std::FILE* trace)
    : code_(pattern.Code().data()), trace_(trace) {
  if (code_[0] == kOpChar) firstChar_ = code_[1];
  anchored_ = code_[0] == kOpLineStart;
}

const unsigned char* GrepMatcher::SkipItem(const unsigned char* code) {
  switch (*code) {
    case kOpChar:
      return code + 2;
    case kOpClass:
    case kOpNotClass:
      return code + 1 + code[1];
    case kOpStar:
    case kOpPlus:
    case kOpOptional:
      return SkipItem(code + 1) + 1;
    default:
      return code + 1;
  }
}

bool GrepMatcher::Matches(std::string_view line) {
  line_ = line;
  if (line.empty()) return false;
  if (trace_ || (firstChar_ < 0 && !anchored_)) {
    for (std::size_t pos = 0; pos < line.size() && !broken_; ++pos)
      if (TryAt(pos)) return true;
    return false;
  }
  if (anchored_) return TryAt(0);

  // Only positions holding the first literal can start a match; scan for
  // both of its cases with memchr and try the nearer one each time.
  const char* text = line.data();
  const std::size_t size = line.size();
  const char lower = static_cast<char>(firstChar_);
  const char upper = (lower >= 'a' && lower <= 'z') ? static_cast<char>(lower - 'a' + 'A') : lower;
  auto next = [&](char c, std::size_t from) -> std::size_t {
    const void* hit = from < size ? std::memchr(text + from, c, size - from) : nullptr;
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text) : size;
  };
  std::size_t atLower = next(lower, 0);
  std::size_t atUpper = upper == lower ? size : next(upper, 0);
  while (atLower < size || atUpper < size) {
    std::size_t pos;
    if (atLower < atUpper) {
      pos = atLower;
      atLower = next(lower, pos + 1);
    } else {
      pos = atUpper;
      atUpper = next(upper, pos + 1);
    }
    if (TryAt(pos)) return true;
    if (broken_) return false;
  }
  return false;
}

std::ptrdiff_t GrepMatcher::Match(std::size_t pos, const unsigned char* code) {
  const std::size_t size = line_.size();
  if (trace_)
    std::fprintf(trace_, "pmatch(\"%.*s\")\n", static_cast<int>(size - pos), line_.data() + pos);
  for (;;) {
    const unsigned char op = *code++;
    if (op == kOpEnd) return static_cast<std::ptrdiff_t>(pos);
    const unsigned char c = pos < size ? static_cast<unsigned char>(line_[pos]) : 0;
    if (trace_)
      std::fprintf(trace_, "byte[%zu] = 0%o, '%c', op = 0%o\n", pos, c, c, op);
    switch (op) {
      case kOpChar:
        if (pos >= size || Lower(c) != *code++) return kNoMatch;
        ++pos;
        break;
      case kOpLineStart:
        if (pos != 0) return kNoMatch;
        break;
      case kOpLineEnd:
        if (pos != size) return kNoMatch;
        break;
      case kOpAny:
        if (pos >= size) return kNoMatch;
        ++pos;
        break;
      case kOpAlpha:
        if (Lower(c) < 'a' || Lower(c) > 'z') return kNoMatch;
        ++pos;
        break;
      case kOpDigit:
        if (c < '0' || c > '9') return kNoMatch;
        ++pos;
        break;
      case kOpAlnum:
        if ((c < '0' || c > '9') && (Lower(c) < 'a' || Lower(c) > 'z')) return kNoMatch;
        ++pos;
        break;
      case kOpSpace:
        if (c < 1 || c > 32) return kNoMatch;
        ++pos;
        break;
      case kOpClass:
      case kOpNotClass: {
        const std::size_t members = code[0] - 1u;
        if (pos >= size) return kNoMatch;
        if (InClass(code + 1, members, Lower(c)) != (op == kOpClass)) return kNoMatch;
        code += 1 + members;
        ++pos;
        break;
      }
      case kOpOptional: {
        const std::ptrdiff_t end = Match(pos, code);
        if (broken_) return kNoMatch;
        if (end != kNoMatch) pos = static_cast<std::size_t>(end);
        code = SkipItem(code) + 1;
        break;
      }
      case kOpPlus:
      case kOpStar: {
        if (op == kOpPlus) {
          const std::ptrdiff_t end = Match(pos, code);
          if (end == kNoMatch) return kNoMatch;
          pos = static_cast<std::size_t>(end);
        }
        const std::size_t start = pos;
        // Repeat only while the item advances: an item that matches the
        // empty string would otherwise repeat for ever.
        for (;;) {
          const std::ptrdiff_t end = Match(pos, code);
          if (broken_) return kNoMatch;
          if (end == kNoMatch || static_cast<std::size_t>(end) <= pos) break;
          pos = static_cast<std::size_t>(end);
        }
        const unsigned char* rest = SkipItem(code) + 1;
        for (std::size_t back = pos + 1; back-- > start;) {
          const std::ptrdiff_t end = Match(back, rest);
          if (broken_) return kNoMatch;
          if (end != kNoMatch) return end;
        }
        return kNoMatch;
      }
      default:
        broken_ = true;
        badOpcode_ = op;
        return kNoMatch;
    }
  }
}
