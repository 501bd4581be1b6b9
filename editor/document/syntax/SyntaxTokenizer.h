// Cuts one line into coloured tokens by the settings of a document type,
// walking the line in place; used by the painter and the spelling checker.
#pragma once

#include <cstdint>

#include "editor/document/doctypes/DocumentType.h"
#include "editor/document/regex/RegexMatcher.h"
#include "editor/document/syntax/TokenKind.h"

class SyntaxTokenizer : public DocumentType {
 public:
  static constexpr int kSlotCount = 10;

  // colourSlots: the table's kSlotCount colour values, not owned.
  SyntaxTokenizer(const std::uint32_t* colourSlots, bool builtInKeywords);
  ~SyntaxTokenizer() override = default;

  // The start of the next token (none at the end of the line); advances
  // position behind it.
  const char* NextToken(std::uint32_t& length, int& kind);

  // The colour of the current token's slot; the stored kind becomes the slot
  // number, except for the end of the line and a TAB.
  std::uint32_t TokenColor();
  std::uint32_t SlotColor(int slot) const;

  // 1 when text holds an e-mail address, with its length (and, when asked, where in the
  // text it starts); else 0 and length 0.
  int FindMailAddress(const char* text, std::uint32_t& length, std::uint32_t* offset = nullptr);

  int tokenKind = TokenKind::kEndOfLine;
  std::uint32_t tokenLength = 0;
  const char* tokenStart = nullptr;
  // Where the next token starts; the caller sets it to the line text first.
  const char* position = nullptr;

 private:
  bool IsDelimiter(char c) const;
  bool IsSpecial(char c) const;
  bool StartsToken(const char* p) const;
  const char* ScanWord(const char* p) const;
  const char* ScanDelimiters(const char* p) const;
  const char* ScanString(const char* p) const;
  const KeywordEntry* LookUp(const char* text, std::uint32_t length) const;
  bool EndsKeyword(char c) const;

  const std::uint32_t* colourSlots_;
  RegexMatcher matcher_{1};
};
