// The marked area of TextDocument and the operations on every marked line:
// case changes, blank fills and shifts.
#include "editor/document/text/MarkEditScope.h"
#include "editor/document/text/TextDocument.h"
#include "editor/document/text/TextLine.h"
#include "editor/document/undo/CharacterActions.h"
#include "editor/document/undo/MarkActions.h"

#include <algorithm>

namespace {

bool IsStreamKind(int type) { return type == kStreamMark || type == kCuaMark; }

void InsertAtCursor(TextDocument& document, char c, int count) {
  for (int i = 0; i < count; ++i) UndoAction::Run(std::make_unique<UndoInsertChar>(document, c));
}

void DeleteAtCursor(TextDocument& document, int count) {
  for (int i = 0; i < count; ++i) UndoAction::Run(std::make_unique<UndoDeleteChar>(document));
}

// Removes up to limit blanks at the offset, or one tab when there is no blank; the count removed.
int RemoveIndent(TextDocument& document, TextLine& line, int offset, int limit) {
  int blanks = 0;
  while (blanks < limit && line.CharAt(offset + blanks) == ' ') ++blanks;
  const int count = blanks > 0 ? blanks : line.CharAt(offset) == '\t' ? 1 : 0;
  if (count == 0) return 0;
  line.SetCursorOffset(offset);
  DeleteAtCursor(document, count);
  return count;
}

}  // namespace

bool TextDocument::IsMarked(int line, int column) const {
  if (!HasMark() || line < corner1_.line || line > corner2_.line) return false;
  switch (markType_) {
    case kLineMark:
      return true;
    case kColumnMark:
      return column >= corner1_.column && column < corner2_.column;
    default:
      if (line == corner1_.line && column < corner1_.column) return false;
      if (line == corner2_.line && column >= corner2_.column) return false;
      return true;
  }
}

void TextDocument::MarkRange(TextPosition from, TextPosition to) {
  if (HasMark()) ClearMark();
  SetMarkType(kColumnMark);
  BeginMarkAt(from);
  EndMarkAt(to);
}

int TextDocument::LastRealMarkedLine() const {
  return std::min(lastMarkedLine_, StoredLineCount() - 1);
}

void TextDocument::MoveCursorTo(int line, int column) {
  GotoLine(line);
  TextLine& current = CurrentLine();
  current.SetCursorOffset(current.ColumnToOffset(column));
}

void TextDocument::ForEachMarkedRow(void (*operation)(TextLine&, int, int, void*), void* context) {
  if (!HasMark()) return;
  MarkEditScope scope(*this, true);
  const TextPosition cursor = CursorPosition();
  const bool rows =
      markType_ == kColumnMark || (IsStreamKind(markType_) && corner1_.line == corner2_.line);
  for (int i = firstMarkedLine_; i <= LastRealMarkedLine(); ++i) {
    GotoLine(i);
    TextLine& line = CurrentLine();
    const int length = line.Length();
    const int from = line.ColumnToOffset(corner1_.column);
    if (markType_ == kLineMark) {
      operation(line, 0, length, context);
    } else if (rows) {
      operation(line, corner1_.column, line.ColumnToOffset(corner2_.column) - from, context);
    } else if (i == corner1_.line) {
      operation(line, corner1_.column, length - from, context);
    } else if (i < corner2_.line) {
      operation(line, 0, length, context);
    } else {
      operation(line, 0, std::min(line.ColumnToOffset(corner2_.column), length), context);
    }
  }
  MoveCursorTo(cursor.line, cursor.column);
}

void TextDocument::LowerCaseMark() {
  ForEachMarkedLine([](TextLine& line, int column, int count) { line.LowerCase(column, count); });
}

void TextDocument::UpperCaseMark() {
  ForEachMarkedLine([](TextLine& line, int column, int count) { line.UpperCase(column, count); });
}

void TextDocument::ToggleCaseMark() {
  ForEachMarkedLine([](TextLine& line, int column, int count) { line.ToggleCase(column, count); });
}

void TextDocument::FillMarkWithSpaces(int inTextOnly) {
  if (inTextOnly)
    ForEachMarkedLine(
        [](TextLine& line, int column, int count) { line.BlankColumnsInText(column, count); });
  else
    ForEachMarkedLine(
        [](TextLine& line, int column, int count) { line.BlankColumns(column, count); });
}

int TextDocument::ShiftMark(int delta, bool useTabs) {
  if (!HasMark() || delta == 0) return 1;
  MarkEditScope scope(*this, true);
  TextPosition cursor = CursorPosition();
  const bool block =
      markType_ == kColumnMark || (IsStreamKind(markType_) && corner1_.line == corner2_.line);
  int last = LastRealMarkedLine();
  // With the cursor at the start of a line, a stream mark over several lines leaves
  // its last line alone (the cursor, not the corner: they differ after marking upwards).
  if (IsStreamKind(markType_) && !block && cursor.column == 0)
    last = std::min(last, corner2_.line - 1);
  bool changed = false;
  int column = 0;
  if (block) {
    column = corner1_.column;
    delta = delta > 0 ? NextTabStop(column) - column : PreviousTabStop(column) - column;
  }
  for (int i = firstMarkedLine_; i <= last && delta != 0; ++i) {
    GotoLine(i);
    TextLine& line = CurrentLine();
    if (delta > 0) {
      // Also on a row that ends before the column: padded to it, as typing there would.
      line.SetCursorOffset(line.ColumnToOffset(column));
      if (line.PastEnd()) line.PadToCursor(line.Length());
      InsertAtCursor(*this, useTabs ? '\t' : ' ', useTabs ? 1 : delta);
      changed = true;
    } else {
      const int at = block ? line.ColumnToOffset(column + delta) : 0;
      if (at < line.Length() && RemoveIndent(*this, line, at, -delta) > 0) changed = true;
    }
  }
  if (changed && block) UndoAction::Run(std::make_unique<UndoShiftMarks>(*this, delta, 0));
  if (changed && scope.Follows()) cursor.column += delta;
  MoveCursorTo(cursor.line, std::max(cursor.column, 0));
  return 1;
}
