#include "editor/document/regex/RegexExecute.h"

#include <cstring>
#include <vector>

#include "editor/document/regex/CaseBlind.h"
#include "editor/document/regex/RegexError.h"
#include "editor/document/regex/RegexNode.h"

namespace {

bool IsWordChar(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_';
}

bool SameChar(char a, char b) {
  return FoldCase(static_cast<unsigned char>(a)) == FoldCase(static_cast<unsigned char>(b));
}

// The state of one search: the subject, the position reached and the groups.
class RegexSearch {
 public:
  RegexSearch(RegexProgram& program, const char* subject)
      : program_(program), code_(program.Code()), textStart_(subject) {}

  // One try at position: the whole match lands in group 0.
  bool Try(const char* position) {
    input_ = position;
    // Only a recorded group edge can leave a position behind; clearing
    // untouched arrays at every position would cost more than the try.
    if (groupsTouched_) {
      for (int i = 0; i < kRegexGroups; ++i) {
        program_.groupStart[i] = nullptr;
        program_.groupEnd[i] = nullptr;
      }
      groupsTouched_ = false;
    }
    depth_ = 0;
    if (!RegexMatch(1)) return false;
    program_.groupStart[0] = position;
    program_.groupEnd[0] = input_;
    return true;
  }

  // The recursion bound was hit: no further try may succeed honestly.
  bool TooDeep() const { return tooDeep_; }

 private:
  // Matches the chain from node at the current position, recursing where it
  // has to backtrack.
  bool RegexMatch(std::size_t node) {
    if (tooDeep_) return false;
    std::size_t memo = kNoMemo;
    if (remembering_ || ++calls_ > kRegexCallsBeforeMemo) {
      memo = MemoIndex(node);
      if (failed_[memo]) return false;
    }
    if (++depth_ > kRegexMaxDepth) {
      tooDeep_ = true;
      return false;
    }
    const bool matched = MatchChain(node);
    --depth_;
    if (!matched && !tooDeep_ && memo != kNoMemo) failed_[memo] = true;
    return matched;
  }

  // Whether the chain from a node matches at a position depends on nothing
  // else (groups are recorded only on the way out of a success), so a pair
  // that failed once fails again. Remembering those pairs keeps the walk's
  // first match and bounds it by the nodes tried times the subject's length.
  // Kept out of line: the recursion's frame must stay as small as before.
  [[gnu::noinline]] std::size_t MemoIndex(std::size_t node) {
    if (!remembering_) {
      remembering_ = true;
      stride_ = std::strlen(textStart_) + 1;
      slotOfNode_.assign(program_.codeSize, kNoMemo);
    }
    std::size_t& slot = slotOfNode_[node];
    if (slot == kNoMemo) {
      slot = failed_.size() / stride_;
      failed_.resize(failed_.size() + stride_, false);
    }
    return slot * stride_ + static_cast<std::size_t>(input_ - textStart_);
  }

  bool MatchChain(std::size_t node) {
    while (node != 0) {
      std::size_t next = RegexNextNode(code_, node);
      const unsigned char op = code_[node];
      switch (op) {
        case OpTextStart:
          if (input_ != textStart_) return false;
          break;
        case OpTextEnd:
          if (*input_ != '\0') return false;
          break;
        case OpWordStart:
          if (!IsWordChar(*input_)) return false;
          if (input_ > textStart_ && IsWordChar(input_[-1])) return false;
          break;
        case OpWordEnd:
          if (IsWordChar(*input_)) return false;
          break;
        case OpAnyChar:
          if (*input_ == '\0') return false;
          ++input_;
          break;
        case OpLiteral: {
          const char* literal = RegexOperand(code_, node);
          if (!SameChar(*literal, *input_)) return false;
          const std::size_t length = std::strlen(literal);
          if (length > 1 && CaseBlindCompare(literal, input_, length) != 0) return false;
          input_ += length;
          break;
        }
        case OpAnyOf:
          if (*input_ == '\0' || CaseBlindFindChar(RegexOperand(code_, node), *input_) == nullptr)
            return false;
          ++input_;
          break;
        case OpAnyBut:
          if (*input_ == '\0' || CaseBlindFindChar(RegexOperand(code_, node), *input_) != nullptr)
            return false;
          ++input_;
          break;
        case OpNothing:
        case OpBack:
          break;
        case OpBranch:
          if (next == 0 || code_[next] != OpBranch) {
            next = node + kRegexNodeSize;  // a single alternative needs no backtracking
            break;
          }
          return MatchAlternatives(node);
        case OpStar:
        case OpPlus:
          return MatchClosure(node, next, op == OpStar ? 0 : 1);
        case OpEnd:
          return true;
        default:
          if (op > OpOpen && op < OpOpen + kRegexGroups) {
            return MatchGroupEdge(next, program_.groupStart[op - OpOpen]);
          }
          if (op > OpClose && op < OpClose + kRegexGroups) {
            return MatchGroupEdge(next, program_.groupEnd[op - OpClose]);
          }
          RegexError("memory corruption");
          return false;
      }
      node = next;
    }
    RegexError("corrupted pointers");
    return false;
  }

  // Each consecutive branch in turn, from the same position.
  bool MatchAlternatives(std::size_t node) {
    do {
      const char* saved = input_;
      if (RegexMatch(node + kRegexNodeSize)) return true;
      if (tooDeep_) return false;
      input_ = saved;
      node = RegexNextNode(code_, node);
    } while (node != 0 && code_[node] == OpBranch);
    return false;
  }

  // Greedy count of the one-character operand, then back off one at a time.
  bool MatchClosure(std::size_t node, std::size_t next, std::size_t minimum) {
    if (next == 0) {
      RegexError("corrupted pointers");
      return false;
    }
    const char hint = code_[next] == OpLiteral ? *RegexOperand(code_, next) : '\0';
    const char* start = input_;
    std::size_t count = RegexRepeat(node + kRegexNodeSize);
    while (count >= minimum) {
      input_ = start + count;
      if (hint == '\0' || SameChar(*input_, hint)) {
        if (RegexMatch(next)) return true;
        if (tooDeep_) return false;
      }
      if (count == 0) break;
      --count;
    }
    return false;
  }

  // Group edges record where they were reached once the rest has matched, so
  // a group inside a loop keeps its last pass.
  bool MatchGroupEdge(std::size_t next, const char*& edge) {
    const char* reached = input_;
    if (!RegexMatch(next)) return false;
    if (edge == nullptr) edge = reached;
    groupsTouched_ = true;
    return true;
  }

  // How often the one-character node matches from the position; the position
  // is left behind the counted characters.
  std::size_t RegexRepeat(std::size_t node) {
    const char* scan = input_;
    const char* operand = RegexOperand(code_, node);
    switch (code_[node]) {
      case OpAnyChar:
        scan += std::strlen(scan);
        break;
      case OpLiteral:
        while (*scan != '\0' && SameChar(*operand, *scan)) ++scan;
        break;
      case OpAnyOf:
        while (*scan != '\0' && CaseBlindFindChar(operand, *scan) != nullptr) ++scan;
        break;
      case OpAnyBut:
        while (*scan != '\0' && CaseBlindFindChar(operand, *scan) == nullptr) ++scan;
        break;
      default:
        RegexError("internal foulup");
        return 0;
    }
    const std::size_t count = static_cast<std::size_t>(scan - input_);
    input_ = scan;
    return count;
  }

  RegexProgram& program_;
  const unsigned char* code_;
  const char* textStart_;
  const char* input_ = nullptr;
  std::size_t depth_ = 0;
  bool tooDeep_ = false;
  // The memo of failed (node, position) pairs, started once a search makes
  // more calls than plain patterns need; one row of positions per node.
  static constexpr std::size_t kNoMemo = static_cast<std::size_t>(-1);
  std::size_t calls_ = 0;
  bool remembering_ = false;
  std::size_t stride_ = 0;
  std::vector<std::size_t> slotOfNode_;
  std::vector<bool> failed_;
  bool groupsTouched_ = true;  // the program may hold the last search's groups
};

// Whether the required literal occurs anywhere in the subject.
bool HoldsRequiredLiteral(const RegexProgram& program, const char* subject) {
  const char* literal = program.requiredLiteral;
  for (const char* s = CaseBlindFindChar(subject, *literal); s != nullptr;
       s = CaseBlindFindChar(s + 1, *literal)) {
    if (CaseBlindCompare(s, literal, static_cast<std::size_t>(program.requiredLength)) == 0)
      return true;
  }
  return false;
}

}  // namespace

int RegexExecute(RegexProgram* program, const char* subject) {
  if (program == nullptr || subject == nullptr) {
    RegexError("NULL parameter");
    return 0;
  }
  if (program->codeSize == 0 || program->Code()[0] != kRegexMagic) {
    RegexError("corrupted program");
    return 0;
  }
  if (program->requiredLiteral != nullptr && !HoldsRequiredLiteral(*program, subject)) return 0;

  RegexSearch search(*program, subject);
  auto tried = [&search](const char* position) {
    if (search.Try(position)) return 1;
    if (search.TooDeep()) RegexError("recursion too deep");
    return 0;
  };
  if (program->anchored) return tried(subject);
  if (program->firstChar != '\0') {
    for (const char* s = CaseBlindFindChar(subject, program->firstChar); s != nullptr;
         s = CaseBlindFindChar(s + 1, program->firstChar)) {
      if (tried(s)) return 1;
      if (search.TooDeep()) return 0;
    }
    return 0;
  }
  const char* s = subject;
  do {
    if (tried(s)) return 1;
    if (search.TooDeep()) return 0;
  } while (*s++ != '\0');
  return 0;
}
