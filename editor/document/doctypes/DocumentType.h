// The language settings shared by every file of one extension: comment
// tokens, delimiters, special characters and keyword lists.
#pragma once

#include <cstdint>
#include <vector>

#include "editor/document/doctypes/KeywordList.h"

class DocumentType {
 public:
  static constexpr int kExtensionLength = 3;
  static constexpr int kDescriptionLength = 35;
  static constexpr int kDelimitersLength = 60;
  static constexpr int kTokenLength = 2;
  static constexpr int kKeywordLists = 4;

  // Braces matched by position, the same for every type.
  static constexpr const char* kOpeningBraces = "{[(<";
  static constexpr const char* kClosingBraces = "}])>";

  // With builtInKeywords, keyword list 1 starts as the shared C/C++ list.
  explicit DocumentType(bool builtInKeywords);
  virtual ~DocumentType() = default;

  const char* Extension() const { return extension_; }
  void SetExtension(const char* text);
  const char* Description() const { return description_; }
  void SetDescription(const char* text);
  const char* Delimiters() const { return delimiters_; }
  void SetDelimiters(const char* text);
  const char* CommentStart() const { return commentStart_; }
  void SetCommentStart(const char* text);
  const char* CommentEnd() const { return commentEnd_; }
  void SetCommentEnd(const char* text);
  const char* LineComment() const { return lineComment_; }
  void SetLineComment(const char* text);
  // The delimiters followed by the preprocessor, keyword prefix, postfix and
  // quote characters up to the first that is none; the document's word breaks.
  const char* SpecialChars() const { return specialChars_; }

  // Keyword list 1, the only one that colours.
  const KeywordEntry* Keywords() const { return keywords_[0].Entries(); }
  std::uint16_t KeywordCount() const { return keywords_[0].Count(); }
  const KeywordEntry* KeywordAt(int i) const { return keywords_[0].At(i); }
  void SetKeywords(std::vector<KeywordEntry> entries) { keywords_[0].Replace(std::move(entries)); }
  // Lists 0 to 3; lists 2 to 4 are stored and loaded but never searched.
  KeywordList& KeywordListAt(int index) { return keywords_[index]; }
  const KeywordList& KeywordListAt(int index) const { return keywords_[index]; }

  // The profile file (ProfilePath) as a FILE_EXTENSION data file; non-zero
  // when done. Failures are reported as held errors and leave the record as
  // it was; a profile newer than 01.01 loads with empty keyword lists.
  int Save(const char* path);
  int Load(const char* path);

  // 1 for the postfix character, TAB, blank, NUL or a delimiter.
  int IsWordBreak(char c) const;
  void JoinSpecialChars();

  // Read and written directly by their users.
  std::uint16_t caseFlag = 0;  // 1: keywords compare without regard to case
  char escapeChar = 0;
  char keywordPrefix = 0;
  char keywordPostfix = 0;
  char preprocessorChar = '#';
  char quoteChar = '"';

 protected:
  KeywordList keywords_[kKeywordLists];
  char extension_[kExtensionLength + 1] = {};
  char description_[kDescriptionLength + 1] = {};
  char delimiters_[kDelimitersLength + 1] = {};
  char specialChars_[70] = {};
  char commentEnd_[kTokenLength + 1] = {};
  char lineComment_[kTokenLength + 1] = {};
  char commentStart_[kTokenLength + 1] = {};
};
