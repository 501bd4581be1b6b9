#include "editor/document/doctypes/DocumentType.h"

#include <cstring>

namespace {

// Copies at most limit characters and always terminates; none gives empty.
void CopyCut(char* field, const char* text, std::size_t limit) {
  const std::size_t length = text == nullptr ? 0 : strnlen(text, limit);
  if (length != 0) std::memcpy(field, text, length);
  field[length] = '\0';
}

}  // namespace

DocumentType::DocumentType(bool builtInKeywords) {
  if (builtInKeywords) keywords_[0] = KeywordList::BuiltIn();
  SetExtension("*.TXT");
  SetDelimiters("[](){},;:.$&*+-=~!%<>^|?/");
  SetCommentEnd("*/");
  SetLineComment("//");
  SetCommentStart("/*");
  JoinSpecialChars();
}

void DocumentType::SetExtension(const char* text) { CopyCut(extension_, text, kExtensionLength); }
void DocumentType::SetDescription(const char* text) {
  CopyCut(description_, text, kDescriptionLength);
}
void DocumentType::SetDelimiters(const char* text) {
  CopyCut(delimiters_, text, kDelimitersLength);
}
void DocumentType::SetCommentStart(const char* text) { CopyCut(commentStart_, text, kTokenLength); }
void DocumentType::SetCommentEnd(const char* text) { CopyCut(commentEnd_, text, kTokenLength); }
void DocumentType::SetLineComment(const char* text) { CopyCut(lineComment_, text, kTokenLength); }

int DocumentType::IsWordBreak(char c) const {
  if (c == keywordPostfix || c == '\t' || c == ' ' || c == '\0') return 1;
  return std::strchr(delimiters_, c) != nullptr ? 1 : 0;
}

void DocumentType::JoinSpecialChars() {
  std::size_t length = strnlen(delimiters_, kDelimitersLength);
  std::memcpy(specialChars_, delimiters_, length);
  for (char c : {preprocessorChar, keywordPrefix, keywordPostfix, quoteChar}) {
    if (c == '\0') break;
    specialChars_[length++] = c;
  }
  specialChars_[length] = '\0';
}
