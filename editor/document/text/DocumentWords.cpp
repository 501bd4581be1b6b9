// The word at the cursor or the mark, word copy, the start of the word to
// wrap and the function-list line test.
#include "editor/document/regex/RegexMatcher.h"
#include "editor/document/text/TextClipboard.h"
#include "editor/document/text/TextDocument.h"
#include "editor/document/text/TextLine.h"

#include <algorithm>
#include <cstring>

namespace {

bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }

}  // namespace

int TextDocument::CurrentWordText(char* buffer, int size, bool useMark) const {
  if (!buffer || size < 1) return 0;
  buffer[0] = 0;
  const TextLine* line = &CurrentLine();
  ColumnRange range;
  if (useMark && HasMark()) {
    if (markType_ == kLineMark || corner1_.line != corner2_.line) return 0;
    line = &LineAt(corner1_.line);
    range = {corner1_.column, corner2_.column};
  } else if (!line->WordAtCursor(range)) {
    return 0;
  }
  const int from = line->ColumnToOffset(range.first);
  const int to = std::min(line->ColumnToOffset(range.last), line->Length());
  const int count = std::min(to - from, size - 1);
  if (count <= 0) return 0;
  std::memcpy(buffer, line->Text() + from, static_cast<std::size_t>(count));
  buffer[count] = 0;
  return 1;
}

int TextDocument::CopyWord() {
  char buffer[TextLine::kCopyLimit + 1];
  if (!CurrentWordText(buffer, sizeof buffer, false)) return 0;
  if (clipboard_) clipboard_->Put(buffer, kColumnMark);
  return 1;
}

int TextDocument::LastWordStart(int limit) const {
  const TextLine& line = CurrentLine();
  int i = line.CursorOffset() > line.Length() ? line.Length() : line.CursorOffset() - 1;
  if (i < 0) return 0;
  int result = i;
  if (IsBlankOrTab(line.CharAt(i))) {
    --i;
    if (i <= limit) return result;
  }
  for (; i >= 1; --i) {
    if (!IsBlankOrTab(line.CharAt(i))) continue;
    result = i + 1;
    if (i <= limit) break;
  }
  return result;
}

int TextDocument::LineMatches(RegexMatcher& matcher, const char* pattern, int line) const {
  matcher.SetCaseMode(0);
  return matcher.Find(LineAt(line).Text(), pattern);
}
