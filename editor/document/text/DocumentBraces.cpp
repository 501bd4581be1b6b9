// Matching a brace under the cursor with its partner across lines.
#include "editor/document/text/DocumentBraces.h"

#include "editor/document/text/TextDocument.h"
#include "editor/document/text/TextLine.h"

#include <cstring>

namespace {

constexpr int kFound = 1;
constexpr int kNotFound = 2;
constexpr int kWrongDirection = 3;
constexpr int kNoBrace = 4;

bool Step(char c, char partner, char brace, int& depth) {
  if (c == brace) {
    ++depth;
  } else if (c == partner) {
    if (depth == 0) return true;
    --depth;
  }
  return false;
}

// The index of c in the brace set, or -1.
int BraceIndex(const char* set, int c) {
  const char* at = c > 0 ? std::strchr(set, c) : nullptr;
  return at ? static_cast<int>(at - set) : -1;
}

// The character under the cursor, or -1 at or past the end of its line.
int CharUnderCursor(const TextDocument& document) {
  const TextLine& line = document.CurrentLine();
  if (line.CursorOffset() >= line.Length()) return -1;
  return static_cast<unsigned char>(line.CharAt(line.CursorOffset()));
}

// A brace of the wanted set is matched; one of the other set is the wrong direction.
int MatchOneWay(TextDocument& document, const char* wanted, const char* other, int& line,
                int& offset) {
  const int c = CharUnderCursor(document);
  if (BraceIndex(other, c) >= 0) return kWrongDirection;
  return BraceIndex(wanted, c) >= 0 ? document.MatchBrace(line, offset) : kNoBrace;
}

}  // namespace

int FindBraceForward(const char* text, int length, char partner, char brace, int& depth,
                     int& index) {
  for (int i = 0; i < length; ++i) {
    if (Step(text[i], partner, brace, depth)) {
      index = i;
      return 1;
    }
  }
  return 0;
}

int FindBraceBackward(const char* text, int length, char partner, char brace, int& depth,
                      int& index) {
  for (int i = length - 1; i >= 0; --i) {
    if (Step(text[i], partner, brace, depth)) {
      index = i;
      return 1;
    }
  }
  return 0;
}

int TextDocument::ScanForwardForBrace(char partner, char brace, int& line, int& offset) {
  int depth = 0;
  for (int i = cursorLine_; i < StoredLineCount(); ++i) {
    const TextLine& text = LineAt(i);
    const int from = i == cursorLine_ ? text.CursorOffset() + 1 : 0;
    if (from >= text.Length()) continue;
    int index = 0;
    if (FindBraceForward(text.Text() + from, text.Length() - from, partner, brace, depth, index)) {
      line = i;
      offset = from + index;
      return kFound;
    }
  }
  return kNotFound;
}

int TextDocument::ScanBackwardForBrace(char partner, char brace, int& line, int& offset) {
  int depth = 0;
  for (int i = std::min(cursorLine_, StoredLineCount() - 1); i >= 0; --i) {
    const TextLine& text = LineAt(i);
    const int end = i == cursorLine_ ? std::min(text.CursorOffset(), text.Length()) : text.Length();
    int index = 0;
    if (FindBraceBackward(text.Text(), end, partner, brace, depth, index)) {
      line = i;
      offset = index;
      return kFound;
    }
  }
  return kNotFound;
}

int TextDocument::MatchBrace(int& line, int& offset) {
  const int c = CharUnderCursor(*this);
  if (const int i = BraceIndex(openingBraces_, c); i >= 0)
    return ScanForwardForBrace(closingBraces_[i], char(c), line, offset);
  if (const int i = BraceIndex(closingBraces_, c); i >= 0)
    return ScanBackwardForBrace(openingBraces_[i], char(c), line, offset);
  return kNoBrace;
}

int TextDocument::MatchBraceForward(int& line, int& offset) {
  return MatchOneWay(*this, openingBraces_, closingBraces_, line, offset);
}

int TextDocument::MatchBraceBackward(int& line, int& offset) {
  return MatchOneWay(*this, closingBraces_, openingBraces_, line, offset);
}
