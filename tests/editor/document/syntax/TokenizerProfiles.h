// The tokenizer settings the syntax tests share: C, C++ and an assembler-like
// profile with one-character comment tokens.
#pragma once

#include <utility>
#include <vector>

#include "editor/document/syntax/SyntaxTokenizer.h"

inline void SetUpC(SyntaxTokenizer& t) {
  t.escapeChar = '\\';
  t.SetLineComment("");
}

inline void SetUpCpp(SyntaxTokenizer& t) { t.escapeChar = '\\'; }

// One-character comment tokens, a keyword prefix and postfix, case-blind keywords.
inline void SetUpAsm(SyntaxTokenizer& t) {
  t.SetCommentStart("{");
  t.SetCommentEnd("}");
  t.SetLineComment(";");
  t.SetDelimiters(",+-[]");
  t.quoteChar = '\'';
  t.preprocessorChar = '%';
  t.keywordPrefix = '.';
  t.keywordPostfix = ':';
  t.caseFlag = 1;
  std::vector<KeywordEntry> words;
  for (const char* w : {".data", ".text", "jmp", "loop", "mov"}) words.push_back(MakeKeyword(w));
  t.SetKeywords(std::move(words));
  t.JoinSpecialChars();
}
