#include "editor/document/helpers/TextHelpers.h"

#include <cstring>

#include "platform/win/backend/BackendCalls.h"

namespace {
char Fold(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
}  // namespace

char* TrimTrailingBlanks(char* text) {
  if (!text) return text;
  std::size_t n = std::strlen(text);
  while (n > 0 && text[n - 1] == ' ') --n;
  text[n] = '\0';
  return text;
}

int FindNoCase(const char* text, const char* pattern) {
  if (!text || !pattern || !*pattern) return -1;
  for (int start = 0; text[start]; ++start) {
    int i = 0;
    while (pattern[i] && text[start + i] && Fold(text[start + i]) == Fold(pattern[i])) ++i;
    if (!pattern[i]) return start;
  }
  return -1;
}

int IsKeyDown(int virtualKey) { return (win::GetAsyncKeyState(virtualKey) & 0x8000) ? 1 : 0; }
