// The one program-wide case switch of the regular-expression engine and the
// two comparison routines that obey it. Folding is ASCII only (A-Z), never the
// locale, so bytes 128-255 always compare exactly.
#pragma once

#include <cstddef>

// Non-zero: every regular-expression comparison ignores the case of A-Z.
extern int CaseBlindMatching;

// c folded to lower case when CaseBlindMatching is set, else unchanged.
inline unsigned char FoldCase(unsigned char c) {
  if (CaseBlindMatching && c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c - 'A' + 'a');
  return c;
}

// Compares at most n characters of a and b like strncmp; 0 when equal.
int CaseBlindCompare(const char* a, const char* b, std::size_t n);

// The first character of text equal to c like strchr; none when the NUL comes first.
const char* CaseBlindFindChar(const char* text, int c);
