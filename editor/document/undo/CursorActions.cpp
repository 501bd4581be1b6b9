#include "editor/document/undo/CursorActions.h"

#include "editor/document/text/TextDocument.h"
#include "editor/document/text/TextLine.h"
#include "editor/document/undo/MarkRemovalPolicy.h"
#include "editor/document/undo/UndoManager.h"

void ApplyCursorMoveMarkRule(TextDocument& document) {
  if (document.MarkFollowsCursor()) {
    document.ExtendMarkToCursor();
    return;
  }
  if (document.MarkEdit() || document.GetUndoManager().IsReplaying()) return;
  if (document.HasCuaMark() || (document.HasMark() && KeyPressRemovesMark())) document.ClearMark();
}

// ---- UndoSetColumn ----

UndoSetColumn::UndoSetColumn(TextDocument& document, int newOffset)
    : UndoAction(document), newOffset_(newOffset) {}

int UndoSetColumn::Place(int offset) {
  TextLine& line = Document().CurrentLine();
  const int previous = line.PlaceCursor(offset);
  ApplyCursorMoveMarkRule(Document());
  line.SetRedraw();
  return previous;
}

int UndoSetColumn::Apply() {
  oldOffset_ = Place(newOffset_);
  return 1;
}

int UndoSetColumn::Revert() {
  Place(oldOffset_);
  return 1;
}

// ---- UndoSetLine ----

UndoSetLine::UndoSetLine(TextDocument& document, int newLine)
    : UndoAction(document), newLine_(newLine) {}

int UndoSetLine::Place(int line, int& previous) {
  // The furthest place is the position after the last line.
  if (line < 0 || line > Document().StoredLineCount()) return 0;
  previous = Document().PlaceCursorLine(line);
  Document().LineAt(previous).SetRedraw();
  Document().LineAt(line).SetRedraw();
  ApplyCursorMoveMarkRule(Document());
  return 1;
}

int UndoSetLine::Apply() { return Place(newLine_, oldLine_); }

int UndoSetLine::Revert() {
  int current = 0;
  return Place(oldLine_, current);
}
