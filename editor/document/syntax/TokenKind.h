// The kinds of token the syntax tokenizer cuts a line into. Kinds below 100
// are also the colour slots they paint with.
#pragma once

namespace TokenKind {
constexpr int kBlockComment = 1;  // unclosed on this line, or a lone end token
constexpr int kIdentifier = 2;
constexpr int kKeyword = 3;
constexpr int kNumber = 6;
constexpr int kPreprocessor = 7;
constexpr int kString = 8;
constexpr int kDelimiters = 9;
constexpr int kEndOfLine = 100;
constexpr int kBlanks = 101;
constexpr int kTab = 102;
constexpr int kEscape = 103;
constexpr int kLineComment = 104;
constexpr int kClosedComment = 105;
constexpr int kFtpString = 106;
constexpr int kHttpString = 107;
constexpr int kMailString = 108;
}  // namespace TokenKind

// The colour slot a token kind paints with.
inline int TokenSlot(int kind) {
  switch (kind) {
    case TokenKind::kLineComment:
    case TokenKind::kClosedComment:
      return 1;
    case TokenKind::kFtpString:
    case TokenKind::kHttpString:
    case TokenKind::kMailString:
      return 8;
    case TokenKind::kEndOfLine:
    case TokenKind::kBlanks:
    case TokenKind::kTab:
    case TokenKind::kEscape:
      return 2;
    default:
      return kind;
  }
}
