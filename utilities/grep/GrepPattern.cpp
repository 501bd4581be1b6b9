#include "utilities/grep/GrepPattern.h"

#include <cstdio>

namespace {

unsigned char Lower(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

bool Fail(PatternError& error, const char* message, std::size_t stop, char character) {
  error.message = message;
  error.stop = stop;
  error.character = character;
  return false;
}

}  // namespace

GrepPattern::Result GrepPattern::Compile(std::string_view source, PatternError& error) {
  code_.clear();
  std::size_t itemStart = 0;
  Item last = Item::kNone;
  std::size_t at = 0;
  while (at < source.size()) {
    const char c = source[at++];
    if (c == '*' || c == '+' || c == '-') {
      // Judged by the kind of the last item, not its last byte: a tab or a
      // bell compiled as a literal is no closure and may be repeated.
      if (last == Item::kNone || last == Item::kLineStart || last == Item::kLineEnd) {
        Fail(error, "Illegal occurrance op.", at, c);
        return kBadPattern;
      }
      const GrepOp op = c == '*' ? kOpStar : c == '+' ? kOpPlus : kOpOptional;
      // A closure of a closure repeats the same item: one closure says the
      // same (x++ is x+, x-- is x-, any other pair is x*), and nesting them
      // would make the matcher re-run the inner one for every outer try.
      unsigned char& inner = code_[itemStart];
      if (inner == kOpStar || inner == kOpPlus || inner == kOpOptional) {
        if (inner != op) inner = kOpStar;
        continue;
      }
      code_.insert(code_.begin() + static_cast<std::ptrdiff_t>(itemStart), op);
      code_.push_back(kOpEnd);
      continue;
    }
    itemStart = code_.size();
    last = Item::kOther;
    switch (c) {
      case '^':
        code_.push_back(kOpLineStart);
        last = Item::kLineStart;
        break;
      case '$':
        code_.push_back(kOpLineEnd);
        last = Item::kLineEnd;
        break;
      case '.':
        code_.push_back(kOpAny);
        break;
      case '[':
        if (!CompileClass(source, at, error)) return kBadPattern;
        break;
      case ':': {
        if (at >= source.size()) {
          Fail(error, "No : type", at, c);
          return kBadPattern;
        }
        const char kind = source[at++];
        switch (Lower(kind)) {
          case 'a':
            code_.push_back(kOpAlpha);
            break;
          case 'd':
            code_.push_back(kOpDigit);
            break;
          case 'n':
            code_.push_back(kOpAlnum);
            break;
          case ' ':
            code_.push_back(kOpSpace);
            break;
          default:
            Fail(error, "Unknown : type", at, kind);
            return kBadPattern;
        }
        break;
      }
      case '\\':
        code_.push_back(kOpChar);
        code_.push_back(Lower(at < source.size() ? source[at++] : c));
        break;
      default:
        code_.push_back(kOpChar);
        code_.push_back(Lower(c));
        break;
    }
  }
  code_.push_back(kOpEnd);
  code_.push_back(0);
  return code_.size() > kMaxSize ? kTooComplex : kCompiled;
}

bool GrepPattern::CompileClass(std::string_view source, std::size_t& at, PatternError& error) {
  GrepOp op = kOpClass;
  if (at < source.size() && source[at] == '^') {
    op = kOpNotClass;
    ++at;
  }
  code_.push_back(op);
  const std::size_t countAt = code_.size();
  code_.push_back(0);

  // The last member while it is a single character, so that a '-' after it
  // makes a range; after a range a '-' is an ordinary member.
  bool lastSingle = false;
  unsigned char lastValue = 0;
  std::size_t lastSize = 0;
  auto addMember = [&](unsigned char value) {
    // A member equal to the range opcode is stored as a range of itself,
    // so the matcher never mistakes it for one.
    if (value == kOpRange) {
      code_.insert(code_.end(), {kOpRange, value, value});
      lastSize = 3;
    } else {
      code_.push_back(value);
      lastSize = 1;
    }
    lastSingle = true;
    lastValue = value;
  };

  bool closed = false;
  while (at < source.size()) {
    const char c = source[at++];
    if (c == ']') {
      closed = true;
      break;
    }
    if (c == '\\') {
      if (at >= source.size()) return Fail(error, "Class terminates badly", at, c);
      addMember(Lower(source[at++]));
    } else if (c == '-' && lastSingle && at < source.size() && source[at] != ']') {
      code_.resize(code_.size() - lastSize);
      code_.insert(code_.end(), {kOpRange, lastValue, Lower(source[at++])});
      lastSingle = false;
    } else {
      addMember(Lower(c));
    }
  }
  if (!closed) return Fail(error, "Unterminated class", source.size(), source.back());
  const std::size_t count = code_.size() - countAt;
  if (count > 255) return Fail(error, "Class too large", at, ']');
  if (count == 1) return Fail(error, "Empty class", at, ']');
  code_[countAt] = static_cast<unsigned char>(count);
  return true;
}

std::string GrepPattern::Listing() const {
  std::string text;
  char piece[8];
  for (const unsigned char byte : code_) {
    if (byte > 31)
      std::snprintf(piece, sizeof piece, "%c ", byte);
    else
      std::snprintf(piece, sizeof piece, "\\%o ", byte);
    text += piece;
  }
  text += '\n';
  return text;
}
