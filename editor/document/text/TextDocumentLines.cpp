// Line structure operations of TextDocument; each is one undo action.
#include "editor/document/text/TextDocument.h"

#include "editor/document/text/TextLine.h"
#include "editor/document/text/TextSettings.h"
#include "editor/document/undo/LineActions.h"

int TextDocument::DeleteLine(int index) {
  if (!UndoAction::Run(std::make_unique<UndoDeleteLine>(*this, index))) return 0;
  TextLine& line = CurrentLine();
  // Rescans the line now under the cursor with the depth it already holds, which renews its token
  // counts. The shared empty line belongs to no position and is left alone.
  if (!IsSharedEmptyLine(line)) line.ScanComments(line.CommentDepth());
  return 1;
}

int TextDocument::InsertEmptyLine() {
  return UndoAction::Run(std::make_unique<UndoInsertEmptyLine>(*this));
}

int TextDocument::InsertLine(std::unique_ptr<TextLine> line) {
  if (!line) return 0;
  return UndoAction::Run(std::make_unique<UndoInsertLine>(*this, std::move(line)));
}

int TextDocument::JoinNextLine() { return UndoAction::Run(std::make_unique<UndoJoinLines>(*this)); }

int TextDocument::SplitLine() { return UndoAction::Run(std::make_unique<UndoSplitLine>(*this)); }

int TextDocument::NewLine(bool force) {
  TextLine& line = CurrentLineForEdit();
  // In overwrite mode the key just moves down, unless the caller forces a new line.
  if (!IsInsertMode() && !force) {
    LineDown();
  } else if (line.CursorOffset() > 0 && line.CursorOffset() < line.Length()) {
    // Inside the text the line is cut at the cursor.
    SplitLine();
    LineDown();
  } else if (line.CursorOffset() == 0 && line.Length() > 0) {
    // At the start of a text the empty line goes in above it, and the cursor follows the text
    // down.
    InsertEmptyLine();
    LineDown();
  } else {
    // Moving first puts the empty line below. From an empty last line the move is refused, and the
    // insert still adds a line there.
    LineDown();
    InsertEmptyLine();
  }
  CurrentLine().SetCursorOffset(0);
  return 1;
}
