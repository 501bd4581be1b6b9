#include "editor/document/regex/RegexCompile.h"

#include <cstring>

#include "editor/document/regex/RegexError.h"
#include "editor/document/regex/RegexNode.h"

namespace {

// Properties of a parsed piece.
enum : int {
  Worst = 0,
  HasWidth = 1,      // cannot match the empty string
  Simple = 2,        // matches exactly one character
  StartsClosure = 4  // begins with *, + or ?
};

constexpr std::size_t kMaxProgramSize = 32767;
constexpr std::size_t kNone = 0;  // no node: offset 0 is the magic byte

bool IsClosure(char c) { return c == '*' || c == '+' || c == '?'; }

bool EndsAlternative(char c) { return c == '\0' || c == '|' || c == '\n' || c == ')'; }

// Characters that end a literal run when they follow its current character.
bool EndsLiteral(const char* next) {
  switch (*next) {
    case '\0':
    case '^':
    case '|':
    case '.':
    case '[':
    case '(':
    case ')':
    case '$':
    case '\n':
      return true;
    case '\\':
      return next[1] == '<' || next[1] == '>' || next[1] == '\0';
    default:
      return false;
  }
}

// Recursive-descent parser run twice: a sizing pass that emits nothing and an
// emitting pass into a block of exactly that size. Nodes are offsets into the code.
class RegexCompiler {
 public:
  explicit RegexCompiler(const char* pattern) : pattern_(pattern) {}

  // First pass: the code size, or 0 after an error.
  std::size_t MeasureSize() {
    Restart(nullptr);
    EmitByte(kRegexMagic);
    int flags = 0;
    if (ParseAlternatives(false, &flags) == kNone) return 0;
    return size_;
  }

  // Second pass into code; the top-level properties go to flags.
  bool Emit(unsigned char* code, int* flags) {
    Restart(code);
    EmitByte(kRegexMagic);
    return ParseAlternatives(false, flags) != kNone;
  }

 private:
  void Restart(unsigned char* code) {
    parse_ = pattern_;
    groups_ = 1;
    code_ = code;
    size_ = 0;
  }

  std::size_t Fail(const char* text) {
    RegexError(text);
    return kNone;
  }

  std::size_t EmitNode(unsigned char op) {
    const std::size_t node = size_;
    if (code_ != nullptr) {
      code_[node] = op;
      code_[node + 1] = 0;
      code_[node + 2] = 0;
    }
    size_ += kRegexNodeSize;
    return node;
  }

  void EmitByte(unsigned char c) {
    if (code_ != nullptr) code_[size_] = c;
    ++size_;
  }

  // Puts a node in front of the operand at node, moving the operand up.
  void InsertNode(unsigned char op, std::size_t node) {
    if (code_ != nullptr) {
      std::memmove(code_ + node + kRegexNodeSize, code_ + node, size_ - node);
      code_[node] = op;
      code_[node + 1] = 0;
      code_[node + 2] = 0;
    }
    size_ += kRegexNodeSize;
  }

  // Links the last node of the chain from node to target.
  void SetTail(std::size_t node, std::size_t target) {
    if (code_ == nullptr) return;
    std::size_t last = node;
    for (std::size_t next = RegexNextNode(code_, last); next != 0;
         next = RegexNextNode(code_, last)) {
      last = next;
    }
    const std::size_t distance = code_[last] == OpBack ? last - target : target - last;
    code_[last + 1] = static_cast<unsigned char>(distance >> 8);
    code_[last + 2] = static_cast<unsigned char>(distance & 0xff);
  }

  // SetTail on the operand of a branch; other nodes are left alone.
  void SetOperandTail(std::size_t node, std::size_t target) {
    if (code_ == nullptr || node == kNone || code_[node] != OpBranch) return;
    SetTail(node + kRegexNodeSize, target);
  }

  // The whole pattern or the inside of a group, up to its ending node.
  std::size_t ParseAlternatives(bool group, int* flags) {
    *flags = HasWidth;
    std::size_t result = kNone;
    int number = 0;
    if (group) {
      if (groups_ >= kRegexGroups) return Fail("too many ()");
      number = groups_++;
      result = EmitNode(static_cast<unsigned char>(OpOpen + number));
    }
    int alternativeFlags = 0;
    std::size_t alternative = ParseAlternative(&alternativeFlags);
    if (alternative == kNone) return kNone;
    if (result != kNone) {
      SetTail(result, alternative);
    } else {
      result = alternative;
    }
    for (;;) {
      if (!(alternativeFlags & HasWidth)) *flags &= ~HasWidth;
      *flags |= alternativeFlags & StartsClosure;
      if (*parse_ != '|' && *parse_ != '\n') break;
      ++parse_;
      alternative = ParseAlternative(&alternativeFlags);
      if (alternative == kNone) return kNone;
      SetTail(result, alternative);
    }
    const std::size_t ender =
        EmitNode(static_cast<unsigned char>(group ? OpClose + number : OpEnd));
    SetTail(result, ender);
    if (code_ != nullptr) {
      for (std::size_t node = result; node != 0; node = RegexNextNode(code_, node)) {
        SetOperandTail(node, ender);
      }
    }
    if (group) {
      if (*parse_ != ')') return Fail("unmatched ()");
      ++parse_;
    } else if (*parse_ != '\0') {
      return Fail(*parse_ == ')' ? "unmatched ()" : "junk on end");
    }
    return result;
  }

  // One alternative: a branch node and its chain of pieces.
  std::size_t ParseAlternative(int* flags) {
    *flags = Worst;
    const std::size_t result = EmitNode(OpBranch);
    std::size_t chain = kNone;
    while (!EndsAlternative(*parse_)) {
      int pieceFlags = 0;
      const std::size_t piece = ParsePiece(&pieceFlags);
      if (piece == kNone) return kNone;
      *flags |= pieceFlags & HasWidth;
      if (chain == kNone) {
        *flags |= pieceFlags & StartsClosure;
      } else {
        SetTail(chain, piece);
      }
      chain = piece;
    }
    if (chain == kNone) EmitNode(OpNothing);
    return result;
  }

  // An atom with an optional closure behind it.
  std::size_t ParsePiece(int* flags) {
    int atomFlags = 0;
    const std::size_t atom = ParseAtom(&atomFlags);
    if (atom == kNone) return kNone;
    const char op = *parse_;
    if (!IsClosure(op)) {
      *flags = atomFlags;
      return atom;
    }
    if (!(atomFlags & HasWidth) && op != '?') return Fail("*+ operand could be empty");
    *flags = op == '+' ? HasWidth : StartsClosure;

    if (op == '*' && (atomFlags & Simple)) {
      InsertNode(OpStar, atom);
    } else if (op == '*') {
      // x* becomes (x loop-back | nothing).
      InsertNode(OpBranch, atom);
      SetOperandTail(atom, EmitNode(OpBack));
      SetOperandTail(atom, atom);
      SetTail(atom, EmitNode(OpBranch));
      SetTail(atom, EmitNode(OpNothing));
    } else if (op == '+' && (atomFlags & Simple)) {
      InsertNode(OpPlus, atom);
    } else if (op == '+') {
      // x+ becomes x (loop-back | nothing).
      const std::size_t loop = EmitNode(OpBranch);
      SetTail(atom, loop);
      SetTail(EmitNode(OpBack), atom);
      SetTail(loop, EmitNode(OpBranch));
      SetTail(atom, EmitNode(OpNothing));
    } else {
      // x? becomes (x | nothing).
      InsertNode(OpBranch, atom);
      SetTail(atom, EmitNode(OpBranch));
      const std::size_t nothing = EmitNode(OpNothing);
      SetTail(atom, nothing);
      SetOperandTail(atom, nothing);
    }
    ++parse_;
    if (IsClosure(*parse_)) return Fail("nested *?+");
    return atom;
  }

  std::size_t ParseAtom(int* flags) {
    *flags = Worst;
    switch (*parse_++) {
      case '^':
        return EmitNode(OpTextStart);
      case '$':
        return EmitNode(OpTextEnd);
      case '.':
        *flags |= HasWidth | Simple;
        return EmitNode(OpAnyChar);
      case '[':
        *flags |= HasWidth | Simple;
        return ParseClass();
      case '(': {
        int groupFlags = 0;
        const std::size_t group = ParseAlternatives(true, &groupFlags);
        if (group == kNone) return kNone;
        *flags |= groupFlags & (HasWidth | StartsClosure);
        return group;
      }
      case '\0':
      case '|':
      case '\n':
      case ')':
        return Fail("internal urp");
      case '?':
      case '+':
      case '*':
        return Fail("?+* follows nothing");
      case '\\':
        switch (*parse_) {
          case '\0':
            return Fail("trailing \\");
          case '<':
            ++parse_;
            return EmitNode(OpWordStart);
          case '>':
            ++parse_;
            return EmitNode(OpWordEnd);
          default:
            break;
        }
        break;
      default:
        break;
    }
    --parse_;
    return ParseLiteral(flags);
  }

  // After [ : the members up to ].
  std::size_t ParseClass() {
    std::size_t result;
    if (*parse_ == '^') {
      result = EmitNode(OpAnyBut);
      ++parse_;
    } else {
      result = EmitNode(OpAnyOf);
    }
    if (*parse_ == ']' || *parse_ == '-') EmitByte(static_cast<unsigned char>(*parse_++));
    while (*parse_ != '\0' && *parse_ != ']') {
      if (*parse_ != '-') {
        EmitByte(static_cast<unsigned char>(*parse_++));
        continue;
      }
      ++parse_;
      if (*parse_ == ']' || *parse_ == '\0') {
        EmitByte('-');
        continue;
      }
      // The range start is already a member.
      const int first = static_cast<unsigned char>(parse_[-2]);
      const int last = static_cast<unsigned char>(*parse_);
      if (first > last) return Fail("invalid [] range");
      for (int c = first + 1; c <= last; ++c) EmitByte(static_cast<unsigned char>(c));
      ++parse_;
    }
    EmitByte('\0');
    if (*parse_ != ']') return Fail("unmatched []");
    ++parse_;
    return result;
  }

  // A run of ordinary (or escaped) characters. A closure behind the run binds
  // to its last character alone, so that character is left to be parsed again.
  std::size_t ParseLiteral(int* flags) {
    const std::size_t result = EmitNode(OpLiteral);
    std::size_t length = 0;
    for (;;) {
      const char* current = parse_;
      if (*parse_ == '\\') ++parse_;
      const char c = *parse_++;
      if (IsClosure(*parse_)) {
        if (length > 0) {
          parse_ = current;
        } else {
          EmitByte(static_cast<unsigned char>(c));
          ++length;
        }
        break;
      }
      EmitByte(static_cast<unsigned char>(c));
      ++length;
      if (EndsLiteral(parse_)) break;
    }
    EmitByte('\0');
    *flags |= HasWidth;
    if (length == 1) *flags |= Simple;
    return result;
  }

  const char* pattern_;
  const char* parse_ = nullptr;
  int groups_ = 1;
  unsigned char* code_ = nullptr;  // null in the sizing pass
  std::size_t size_ = 0;
};

// The skip-ahead hints, from the single top-level alternative if there is one.
void SetSkipAhead(RegexProgram& program, int flags) {
  const unsigned char* code = program.Code();
  std::size_t node = 1;
  if (code[RegexNextNode(code, node)] != OpEnd) return;
  node += kRegexNodeSize;
  if (code[node] == OpLiteral) {
    program.firstChar = static_cast<char>(code[node + kRegexNodeSize]);
  } else if (code[node] == OpTextStart) {
    program.anchored = 1;
  }
  if (!(flags & StartsClosure)) return;
  const char* longest = nullptr;
  std::size_t length = 0;
  for (; node != 0; node = RegexNextNode(code, node)) {
    if (code[node] != OpLiteral) continue;
    const char* literal = RegexOperand(code, node);
    if (std::strlen(literal) >= length) {
      longest = literal;
      length = std::strlen(literal);
    }
  }
  program.requiredLiteral = longest;
  program.requiredLength = static_cast<std::int32_t>(length);
}

}  // namespace

RegexProgramPtr RegexCompile(const char* pattern) {
  if (pattern == nullptr) {
    RegexError("NULL argument");
    return nullptr;
  }
  RegexCompiler compiler(pattern);
  const std::size_t size = compiler.MeasureSize();
  if (size == 0) return nullptr;
  if (size >= kMaxProgramSize) {
    RegexError("regexp too big");
    return nullptr;
  }
  RegexProgramPtr program = RegexProgram::Allocate(size);
  if (program == nullptr) {
    RegexError("out of space");
    return nullptr;
  }
  int flags = 0;
  if (!compiler.Emit(program->Code(), &flags)) return nullptr;
  SetSkipAhead(*program, flags);
  return program;
}
