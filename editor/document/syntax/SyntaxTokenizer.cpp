#include "editor/document/syntax/SyntaxTokenizer.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* kNumberChars = "0123456789.xabcdefXABCDEF";
constexpr const char* kMailPattern =
    "[.0-9a-zA-Z_-]+[@]+[^.]+.[a-zA-Z_-]*.*[a-zA-Z_-]*.*[a-zA-Z_-]*";

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }

// A one- or two-character token stands at p.
bool Matches(const char* token, const char* p) {
  return token[0] != '\0' && p[0] == token[0] && (token[1] == '\0' || p[1] == token[1]);
}

bool BeginsNoCase(const char* text, const char* prefix) {
  for (; *prefix != '\0'; ++text, ++prefix) {
    char c = *text;
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != *prefix) return false;
  }
  return true;
}

}  // namespace

SyntaxTokenizer::SyntaxTokenizer(const std::uint32_t* colourSlots, bool builtInKeywords)
    : DocumentType(builtInKeywords), colourSlots_(colourSlots) {}

// A letter or a blank never delimits, whatever the delimiter text holds.
bool SyntaxTokenizer::IsDelimiter(char c) const {
  return c != '\0' && c != ' ' && !IsLetter(c) && std::strchr(delimiters_, c) != nullptr;
}

bool SyntaxTokenizer::IsSpecial(char c) const {
  return c != '\0' && (c == quoteChar || c == escapeChar || c == preprocessorChar ||
                       c == keywordPrefix || c == keywordPostfix);
}

bool SyntaxTokenizer::StartsToken(const char* p) const {
  return Matches(lineComment_, p) || Matches(commentStart_, p) || Matches(commentEnd_, p);
}

const char* SyntaxTokenizer::ScanWord(const char* p) const {
  while (*p != '\0' && !IsBlankOrTab(*p) && !IsSpecial(*p) && !StartsToken(p) && !IsDelimiter(*p))
    ++p;
  return p;
}

const char* SyntaxTokenizer::ScanDelimiters(const char* p) const {
  while (*p != '\0' && *p != '\t' && IsDelimiter(*p) && !IsDigit(*p) && !IsSpecial(*p) &&
         !StartsToken(p))
    ++p;
  return p;
}

// p is the opening quote; the end is behind the closing one or at the NUL. A
// quote behind an escape is text, unless that escape is itself escaped.
const char* SyntaxTokenizer::ScanString(const char* p) const {
  const char* q = p + 1;
  while ((q = std::strchr(q, quoteChar)) != nullptr) {
    const bool escaped = escapeChar != '\0' && q - 1 > p && q[-1] == escapeChar;
    const bool escapedEscape = escaped && q - 2 > p && q[-2] == escapeChar;
    if (!escaped || escapedEscape) return q + 1;
    ++q;
  }
  return p + std::strlen(p);
}

// The row of keyword list 1 for the first 20 characters of text, cut to the
// word's length; length 0 asks for a row that begins the text.
const KeywordEntry* SyntaxTokenizer::LookUp(const char* text, std::uint32_t length) const {
  KeywordEntry key = MakeKeyword(text);
  if (length != 0) {
    key.length =
        static_cast<std::uint16_t>(std::min<std::uint32_t>(length, KeywordEntry::kMaxLength));
    key.word[key.length] = '\0';
  } else {
    key.length = 0;
  }
  return keywords_[0].Search(key, caseFlag != 0);
}

bool SyntaxTokenizer::EndsKeyword(char c) const {
  return c == '\0' || IsBlankOrTab(c) || std::strchr(delimiters_, c) != nullptr;
}

const char* SyntaxTokenizer::NextToken(std::uint32_t& length, int& kind) {
  if (position == nullptr) position = "";
  const char* p = position;
  const char ch = *p;
  const char* end = p + 1;
  if (ch == '\0') {
    kind = TokenKind::kEndOfLine;
    end = p;
    p = nullptr;
  } else if (ch == '\t') {
    kind = TokenKind::kTab;
  } else if (ch == ' ') {
    kind = TokenKind::kBlanks;
    while (*end == ' ') ++end;
  } else if (ch == escapeChar) {
    kind = TokenKind::kEscape;
    if (*end != '\0') ++end;
  } else if (Matches(lineComment_, p)) {
    kind = TokenKind::kLineComment;
    end = p + std::strlen(p);
  } else if (Matches(commentStart_, p)) {
    const char* close = std::strstr(p + std::strlen(commentStart_), commentEnd_);
    if (close != nullptr) {
      kind = TokenKind::kClosedComment;
      end = close + std::strlen(commentEnd_);
    } else {
      kind = TokenKind::kBlockComment;
      end = p + std::strlen(p);
    }
  } else if (Matches(commentEnd_, p)) {
    kind = TokenKind::kBlockComment;
    end = p + std::strlen(commentEnd_);
  } else if (ch == quoteChar) {
    kind = TokenKind::kString;
    if (BeginsNoCase(p + 1, "http://"))
      kind = TokenKind::kHttpString;
    else if (BeginsNoCase(p + 1, "ftp://"))
      kind = TokenKind::kFtpString;
    else if (BeginsNoCase(p + 1, "mailto:"))
      kind = TokenKind::kMailString;
    end = ScanString(p);
  } else if (ch == preprocessorChar) {
    kind = TokenKind::kPreprocessor;
    while (IsBlankOrTab(*end)) ++end;
    while (*end != '\0' && !IsBlankOrTab(*end)) ++end;
  } else if (IsDigit(ch)) {
    kind = TokenKind::kNumber;
    while (*end != '\0' && std::strchr(kNumberChars, *end) != nullptr) ++end;
  } else if (ch == keywordPrefix) {
    const KeywordEntry* row = LookUp(p, 0);
    if (row != nullptr && row->length != 0) {
      kind = TokenKind::kKeyword;
      end = p + row->length;
    } else {
      kind = TokenKind::kIdentifier;
      end = ScanWord(p + 1);
    }
  } else if (ch == keywordPostfix) {
    kind = TokenKind::kKeyword;
  } else if (IsDelimiter(ch)) {
    kind = TokenKind::kDelimiters;
    end = std::max(ScanDelimiters(p), p + 1);
  } else {
    end = std::max(ScanWord(p), p + 1);
    const auto wordLength = static_cast<std::uint32_t>(end - p);
    // Rows hold at most 20 characters, so a longer word is never one of them.
    const bool keyword = wordLength <= KeywordEntry::kMaxLength && EndsKeyword(*end) &&
                         LookUp(p, wordLength) != nullptr;
    kind = keyword ? TokenKind::kKeyword : TokenKind::kIdentifier;
  }
  length = static_cast<std::uint32_t>(end - (p == nullptr ? end : p));
  tokenKind = kind;
  tokenLength = length;
  tokenStart = p;
  position = end;
  return p;
}

std::uint32_t SyntaxTokenizer::TokenColor() {
  const int slot = TokenSlot(tokenKind);
  if (tokenKind != TokenKind::kEndOfLine && tokenKind != TokenKind::kTab) tokenKind = slot;
  return SlotColor(slot);
}

std::uint32_t SyntaxTokenizer::SlotColor(int slot) const {
  if (colourSlots_ == nullptr || slot < 0 || slot >= kSlotCount) return 0;
  return colourSlots_[slot];
}

int SyntaxTokenizer::FindMailAddress(const char* text, std::uint32_t& length,
                                     std::uint32_t* offset) {
  length = 0;
  if (text == nullptr) return 0;
  matcher_.SetCaseMode(0);
  if (!matcher_.Find(text, kMailPattern)) return 0;
  length = matcher_.matchLength;
  if (offset) *offset = matcher_.matchOffset;
  return 1;
}
