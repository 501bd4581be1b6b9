#include "utilities/grep/GrepMatcher.h"

namespace {

unsigned char Lower(unsigned char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

bool IsAlpha(unsigned char c) { return Lower(c) >= 'a' && Lower(c) <= 'z'; }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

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
  for (const unsigned char* item = code_; *item != kOpEnd; item = SkipItem(item))
    if (*item == kOpStar || *item == kOpPlus)
      closureSlot_[static_cast<std::size_t>(item - code_)] =
          static_cast<unsigned char>(closures_++);
  if (trace_) return;
  anchored_ = code_[0] == kOpLineStart;
  // A match can only start on a character its first item takes.
  const unsigned char* first = code_[0] == kOpPlus ? code_ + 1 : code_;
  if (IsOneCharItem(*first)) {
    hasStartSet_ = true;
    for (int c = 0; c < 256; ++c) startSet_[c] = TakesChar(first, static_cast<unsigned char>(c));
  }
  // A leading repetition of a one-character item that failed at a position
  // fails at every later position of the same run (they try a subset).
  leadingRun_ = (code_[0] == kOpStar || code_[0] == kOpPlus) && IsOneCharItem(code_[1]);
  // Every match holds each literal of the top level, in order.
  std::string run;
  for (const unsigned char* item = code_;; item = SkipItem(item)) {
    if (*item == kOpChar) {
      run += static_cast<char>(item[1]);
      continue;
    }
    if (run.size() > required_.size()) required_ = run;
    run.clear();
    if (*item == kOpEnd) break;
  }
  if (!required_.empty()) finder_.emplace(required_);
  onlyLiteral_ = !required_.empty();
  for (const unsigned char* item = code_; *item != kOpEnd; item = SkipItem(item))
    if (*item != kOpChar) onlyLiteral_ = false;
  BuildTables(pattern.Code().size());
}

void GrepMatcher::BuildTables(std::size_t size) {
  tableOf_.assign(size, 0);
  tables_.clear();
  tables_.emplace_back();  // answers no for anything that is not an item
  for (std::size_t at = 0; at < size && code_[at] != 0;) {
    const unsigned char* item = code_ + at;
    if (IsOneCharItem(*item)) {
      tableOf_[at] = static_cast<unsigned char>(tables_.size());
      auto& table = tables_.emplace_back();
      for (int c = 0; c < 256; ++c) table[c] = TakesChar(item, static_cast<unsigned char>(c));
      at = static_cast<std::size_t>(SkipItem(item) - code_);
    } else {
      ++at;  // a closure's own byte, an anchor or an end: its item follows
    }
  }
}

std::size_t GrepMatcher::SkipRun(const unsigned char* item, std::size_t pos) const {
  const auto& table = tables_[tableOf_[static_cast<std::size_t>(item - code_)]];
  const auto* text = reinterpret_cast<const unsigned char*>(line_.data());
  const std::size_t size = line_.size();
  while (pos < size && table[text[pos]]) ++pos;
  return pos;
}

bool GrepMatcher::IsOneCharItem(unsigned char op) {
  switch (op) {
    case kOpChar:
    case kOpAny:
    case kOpClass:
    case kOpNotClass:
    case kOpAlpha:
    case kOpDigit:
    case kOpAlnum:
    case kOpSpace:
      return true;
    default:
      return false;
  }
}

bool GrepMatcher::TakesChar(const unsigned char* item, unsigned char c) {
  switch (*item) {
    case kOpChar:
      return Lower(c) == item[1];
    case kOpAny:
      return true;
    case kOpClass:
      return InClass(item + 2, item[1] - 1u, Lower(c));
    case kOpNotClass:
      return !InClass(item + 2, item[1] - 1u, Lower(c));
    case kOpAlpha:
      return IsAlpha(c);
    case kOpDigit:
      return IsDigit(c);
    case kOpAlnum:
      return IsAlpha(c) || IsDigit(c);
    case kOpSpace:
      return c >= 1 && c <= 32;
    default:
      return false;
  }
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
  if (closures_ > 1) StartLineMemo(line.size());
  if (trace_) {
    for (std::size_t pos = 0; pos < line.size() && !broken_; ++pos)
      if (TryAt(pos)) return true;
    return false;
  }
  if (finder_) {
    finder_->Reset(line);
    if (finder_->Next(0) == LiteralFinder::kNone) return false;
    if (onlyLiteral_) return true;
  }
  if (anchored_) return TryAt(0);
  return MatchesAnywhere(line);
}

bool GrepMatcher::MatchesAnywhere(std::string_view line) {
  const auto* text = reinterpret_cast<const unsigned char*>(line.data());
  const std::size_t size = line.size();
  std::size_t pos = 0;
  while (pos < size) {
    if (hasStartSet_)
      while (pos < size && !startSet_[text[pos]]) ++pos;
    if (pos >= size) break;
    if (TryAt(pos)) return true;
    if (broken_) return false;
    if (leadingRun_) pos = SkipRun(code_ + 1, pos);
    ++pos;
  }
  return false;
}

std::ptrdiff_t GrepMatcher::Match(std::size_t pos, const unsigned char* code) {
  const std::size_t size = line_.size();
  if (trace_)
    std::fprintf(trace_, "pmatch(\"%.*s\")\n", static_cast<int>(size - pos), line_.data() + pos);
  for (;;) {
    const unsigned char op = *code;
    if (op == kOpEnd) return static_cast<std::ptrdiff_t>(pos);
    const unsigned char c = pos < size ? static_cast<unsigned char>(line_[pos]) : 0;
    if (trace_) std::fprintf(trace_, "byte[%zu] = 0%o, '%c', op = 0%o\n", pos, c, c, op);
    if (IsOneCharItem(op)) {
      // The trace walks the plain way, which the tables must agree with.
      if (pos >= size || !(trace_ ? TakesChar(code, c) : Takes(code, c))) return kNoMatch;
      code = SkipItem(code);
      ++pos;
      continue;
    }
    const unsigned char* item = code + 1;
    switch (op) {
      case kOpLineStart:
        if (pos != 0) return kNoMatch;
        ++code;
        break;
      case kOpLineEnd:
        if (pos != size) return kNoMatch;
        ++code;
        break;
      case kOpOptional: {
        const std::ptrdiff_t end = Match(pos, item);
        if (broken_) return kNoMatch;
        if (end != kNoMatch) pos = static_cast<std::size_t>(end);
        code = SkipItem(code);
        break;
      }
      case kOpPlus:
      case kOpStar: {
        const bool run = !trace_ && IsOneCharItem(*item);
        if (op == kOpPlus) {
          const std::ptrdiff_t end =
              run ? (pos < size && Takes(item, c) ? static_cast<std::ptrdiff_t>(pos + 1) : kNoMatch)
                  : Match(pos, item);
          if (end == kNoMatch) return kNoMatch;
          pos = static_cast<std::size_t>(end);
        }
        const std::size_t start = pos;
        // A single character's run is taken in one loop (the trace shows
        // every step instead). Else repeat only while the item advances: an
        // item that matches the empty string would otherwise repeat for ever.
        if (run) pos = SkipRun(item, pos);
        while (!run) {
          const std::ptrdiff_t end = Match(pos, item);
          if (broken_) return kNoMatch;
          if (end == kNoMatch || static_cast<std::size_t>(end) <= pos) break;
          pos = static_cast<std::size_t>(end);
        }
        const unsigned char* rest = SkipItem(code);
        const std::size_t slot = closureSlot_[static_cast<std::size_t>(code - code_)];
        for (std::size_t back = pos + 1; back-- > start;) {
          if (closures_ > 1 && Failed(slot, back)) continue;
          const std::ptrdiff_t end = Match(back, rest);
          if (broken_) return kNoMatch;
          if (end != kNoMatch) return end;
          if (closures_ > 1) NoteFailure(slot, back);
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

// Whether the rest after a closure matches depends only on where it starts:
// the items are single characters, nothing is captured. So each (closure,
// position) is tried once per line, and the work stays within the number of
// closures times the line's length squared instead of growing with the power
// of the number of closures. One bit per pair, cleared only for a line that
// comes to need it.
void GrepMatcher::StartLineMemo(std::size_t size) {
  stride_ = size + 1;
  memoReady_ = false;
}

bool GrepMatcher::Failed(std::size_t slot, std::size_t pos) {
  if (!memoReady_) {
    failed_.assign(closures_ * stride_, false);
    memoReady_ = true;
  }
  return failed_[slot * stride_ + pos];
}

void GrepMatcher::NoteFailure(std::size_t slot, std::size_t pos) {
  failed_[slot * stride_ + pos] = true;
}
