#include "editor/document/regex/CaseBlind.h"

#include <cstring>

int CaseBlindMatching = 0;

int CaseBlindCompare(const char* a, const char* b, std::size_t n) {
  if (!CaseBlindMatching) return std::strncmp(a, b, n);
  for (std::size_t i = 0; i < n; ++i) {
    const int ca = FoldCase(static_cast<unsigned char>(a[i]));
    const int cb = FoldCase(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca - cb;
    if (ca == 0) break;
  }
  return 0;
}

const char* CaseBlindFindChar(const char* text, int c) {
  if (!CaseBlindMatching) return std::strchr(text, c);
  const unsigned char wanted = FoldCase(static_cast<unsigned char>(c));
  if (wanted == 0) return nullptr;
  for (; *text != '\0'; ++text) {
    if (FoldCase(static_cast<unsigned char>(*text)) == wanted) return text;
  }
  return nullptr;
}
