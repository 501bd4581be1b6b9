#include "editor/document/regex/RegexError.h"

#include <cstdio>

void RegexError(const char* text) {
  // No line end: console callers decide how the text is framed.
  std::fputs(text, stdout);
}
