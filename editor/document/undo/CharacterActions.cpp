#include "editor/document/undo/CharacterActions.h"

#include "editor/document/text/TextDocument.h"
#include "editor/document/text/TextLine.h"

#include <algorithm>

namespace {

// The cursor line when it may be edited at the cursor: a real line (the
// shared empty line never changes) with the cursor inside or at the end of
// its text.
TextLine* EditableLine(TextDocument& document, bool needCharAtCursor) {
  TextLine& line = document.CurrentLine();
  if (document.IsSharedEmptyLine(line)) return nullptr;
  const int at = line.CursorOffset();
  if (at > line.Length() || (needCharAtCursor && at == line.Length())) return nullptr;
  return &line;
}

void FinishEdit(TextDocument& document, TextLine& line, int change, bool touchesTokens, int delta) {
  line.SetRedraw();
  document.CountChange(delta);
  if (change)
    document.PropagateCommentState(change);
  else if (touchesTokens)
    document.PropagateCommentState(TextDocument::kCommentTokensChanged);
}

void InsertAt(TextDocument& document, TextLine& line, char c, int delta) {
  const int change = line.ClassifyCommentEdit(c, TextLine::kInsert);
  const bool touches = line.EditTouchesCommentTokens(c, TextLine::kInsert);
  line.InsertChar(c, line.CursorOffset());
  document.NoteLineLength(line);
  FinishEdit(document, line, change, touches, delta);
}

char DeleteAt(TextDocument& document, TextLine& line, int delta) {
  const int change = line.ClassifyCommentEdit(0, TextLine::kDelete);
  const bool touches = line.EditTouchesCommentTokens(0, TextLine::kDelete);
  const char c = line.CharAt(line.CursorOffset());
  line.Erase(line.CursorOffset(), 1);
  FinishEdit(document, line, change, touches, delta);
  return c;
}

}  // namespace

// ---- UndoOverwriteChar ----

UndoOverwriteChar::UndoOverwriteChar(TextDocument& document, char newChar)
    : UndoAction(document), newChar_(newChar) {
  document.CurrentLineForEdit();
}

int UndoOverwriteChar::Store(char c, char& previous) {
  TextLine* line = EditableLine(Document(), false);
  if (!line) return 0;
  const int at = line->CursorOffset();
  const int change = line->ClassifyCommentEdit(c, TextLine::kOverwrite);
  // Cutting or restoring a tail may move any number of comment tokens.
  const bool touches =
      c == 0 || !cut_.empty() || line->EditTouchesCommentTokens(c, TextLine::kOverwrite);
  previous = line->CharAt(at);
  if (c == 0) {
    // A NUL ends the line there; the text it cuts off comes back with the
    // character it replaced.
    cut_.assign(line->Text() + std::min(at + 1, line->Length()));
    line->Truncate(at);
  } else if (at < line->Length()) {
    (*line)[at] = c;
  } else {
    line->Append(c);
    line->Append(cut_.c_str());
    cut_.clear();
  }
  Document().NoteLineLength(*line);
  FinishEdit(Document(), *line, change, touches, 0);
  return 1;
}

int UndoOverwriteChar::Apply() {
  if (!Store(newChar_, oldChar_)) return 0;
  Document().CountChange(+1);
  return 1;
}

int UndoOverwriteChar::Revert() {
  char replaced = 0;
  if (!Store(oldChar_, replaced)) return 0;
  Document().CountChange(-1);
  return 1;
}

// ---- UndoInsertChar ----

UndoInsertChar::UndoInsertChar(TextDocument& document, char c) : UndoAction(document), char_(c) {
  document.CurrentLineForEdit();
}

int UndoInsertChar::Apply() {
  TextLine* line = EditableLine(Document(), false);
  if (!line || char_ == 0) return 0;
  InsertAt(Document(), *line, char_, +1);
  return 1;
}

int UndoInsertChar::Revert() {
  TextLine* line = EditableLine(Document(), true);
  if (!line || line->CharAt(line->CursorOffset()) != char_) return 0;
  DeleteAt(Document(), *line, -1);
  return 1;
}

// ---- UndoDeleteChar ----

UndoDeleteChar::UndoDeleteChar(TextDocument& document) : UndoAction(document) {
  document.CurrentLineForEdit();
}

int UndoDeleteChar::Apply() {
  TextLine* line = EditableLine(Document(), true);
  if (!line) return 0;
  deleted_ = DeleteAt(Document(), *line, +1);
  return 1;
}

int UndoDeleteChar::Revert() {
  TextLine* line = EditableLine(Document(), false);
  if (!line || deleted_ == 0) return 0;
  InsertAt(Document(), *line, deleted_, -1);
  return 1;
}
