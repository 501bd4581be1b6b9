// Cursor movement, positions and bookmarks of TextDocument.
#include "editor/document/text/TextDocument.h"

#include "editor/document/text/TextLine.h"
#include "editor/document/text/TextSettings.h"
#include "editor/document/undo/CursorActions.h"
#include "editor/document/undo/LineActions.h"

#include <algorithm>

TextLine& TextDocument::CurrentLineForEdit() {
  if (cursorLine_ < StoredLineCount()) return CurrentLine();
  // After the last line: a real line is appended there, through undo so
  // that Undo takes it away again.
  const int column = SharedEmptyLine().CursorColumn();
  // The column was read before this, because from here on the current line is the new one and no
  // longer the shared empty line.
  cursorLine_ = StoredLineCount();
  UndoAction::Run(std::make_unique<UndoInsertEmptyLine>(*this));
  TextLine& line = CurrentLine();
  // In an empty line columns and offsets are the same, so the column can serve as the offset.
  line.SetCursorOffset(column);
  return line;
}

int TextDocument::GotoLine(int index) {
  if (index == cursorLine_) return 1;
  // The count itself is allowed: with 3 lines the targets run from 0 to 3, where 3 is the place
  // after the last line.
  const int target = std::clamp(index, 0, LineCount());
  // A request beyond either end can clamp back to the current line, and then no undo action is
  // made.
  if (target == cursorLine_) return 1;
  // The position after the last line is reachable only from a last line with text.
  if (target == LineCount() && target > 0 && LineAt(target - 1).Length() == 0) return 0;
  const int column = CurrentLine().CursorColumn();
  UndoAction::Run(std::make_unique<UndoSetLine>(*this, target));
  TextLine& line = CurrentLine();
  // The display column is kept, not the offset: with tabs of 8, column 8 is offset 8 in plain text
  // but offset 1 in a line that starts with a tab.
  line.SetCursorOffset(line.ColumnToOffset(column));
  return 1;
}

int TextDocument::JumpToLine(int index) { return GotoLine(index); }

int TextDocument::GotoPosition(int line, int column) {
  const int result = GotoLine(line);
  // A position after the last line gets a real line here, so GotoPosition can change the text as
  // well as the cursor.
  TextLine& edit = CurrentLineForEdit();
  edit.SetCursorOffset(edit.ColumnToOffset(column));
  return result;
}

int TextDocument::LineUp() { return cursorLine_ == 0 ? 0 : GotoLine(cursorLine_ - 1); }

int TextDocument::LineDown() { return GotoLine(cursorLine_ + 1); }

int TextDocument::GotoStart() { return GotoLine(0); }

int TextDocument::GotoEnd() {
  const int before = cursorLine_;
  const int result = GotoLine(LineCount());
  // A mark that follows the cursor can change over all the lines jumped across.
  if (markFollows_ && before < LineCount()) fullRepaint_ = true;
  return result;
}

int TextDocument::PreviousTabStop(int column) const {
  const int tab = EffectiveTabSize();
  return std::max(0, (column / tab - 1) * tab);
}

int TextDocument::NextTabStop(int column) const {
  const int tab = EffectiveTabSize();
  // With tabs of 8, column 7 gives 8 and column 8 gives 16, so the result lies right of the
  // column.
  return (column / tab + 1) * tab;
}

int TextDocument::DropBookmark(int n) {
  // Here 0 means success, unlike the cursor moves above, which return 1.
  if (n < 0 || n >= kBookmarks) return 1;
  bookmarks_[n] = cursorLine_;
  return 0;
}

int TextDocument::GotoBookmark(int n) {
  if (n < 0 || n >= kBookmarks) return 1;
  // 2 tells an unset bookmark from a number out of range, which gives 1.
  if (bookmarks_[n] < 0) return 2;
  GotoPosition(bookmarks_[n], 0);
  return 0;
}

int TextDocument::Bookmark(int n) const { return n < 0 || n >= kBookmarks ? -1 : bookmarks_[n]; }
