#include "editor/document/undo/LineActions.h"

#include "editor/document/text/LineList.h"
#include "editor/document/text/TextDocument.h"
#include "editor/document/text/TextLine.h"

#include <algorithm>
#include <cstring>

namespace {

// Hands a held line to the list at the index and settles the comment depths.
// They are settled even for a line without tokens: after a split or before a
// join is undone the line above has changed too, so the depth the line ends
// with need not be the one the lines below inherited.
void PutLine(TextDocument& document, std::unique_ptr<TextLine>& held, int index) {
  TextLine& line = *held;
  document.Lines().InsertLine(std::move(held), index);
  document.PropagateCommentState(6, index);
  document.NoteLineLength(line);
  line.SetRedraw();
  document.SetFullRepaint();
}

// Takes the line at the index out of the list.
std::unique_ptr<TextLine> TakeLine(TextDocument& document, int index) {
  if (document.LineAt(index).HoldsCommentTokens()) document.PropagateCommentState(7, index);
  document.SetFullRepaint();
  return document.Lines().RemoveLine(index);
}

bool IsRealLine(TextDocument& document, int index) {
  return index >= 0 && index < document.StoredLineCount();
}

}  // namespace

// ---- UndoInsertLine, UndoInsertEmptyLine ----

UndoInsertLine::UndoInsertLine(TextDocument& document, std::unique_ptr<TextLine> line)
    : UndoAction(document), held_(std::move(line)), line_(held_.get()) {}

UndoInsertLine::~UndoInsertLine() = default;

UndoInsertEmptyLine::UndoInsertEmptyLine(TextDocument& document)
    : UndoInsertLine(document, std::make_unique<TextLine>("", &document)) {}

int UndoInsertLine::Apply() {
  TextDocument& d = Document();
  if (!held_) return 0;
  index_ = std::min(d.CursorLine(), d.StoredLineCount());
  if (index_ < 0) return 0;
  PutLine(d, held_, index_);
  d.CountChange(+1);
  return 1;
}

int UndoInsertLine::Revert() {
  TextDocument& d = Document();
  if (held_ || !IsRealLine(d, index_) || &d.LineAt(index_) != line_) return 0;
  held_ = TakeLine(d, index_);
  d.CountChange(-1);
  return 1;
}

// ---- UndoJoinLines ----

UndoJoinLines::~UndoJoinLines() = default;

int UndoJoinLines::Apply() {
  TextDocument& d = Document();
  const int at = d.CursorLine();
  if (removed_ || !IsRealLine(d, at) || !IsRealLine(d, at + 1)) return 0;
  TextLine& line = d.LineAt(at);
  joint_ = line.Length();
  line.Append(d.LineAt(at + 1));
  removed_ = d.Lines().RemoveLine(at + 1);
  d.NoteLineLength(line);
  // A cursor past the old end now stands in the appended text: its column follows.
  line.PlaceCursor(line.CursorOffset());
  const int change = line.ClassifyCommentEdit(0, TextLine::kJoin);
  // A join can meet token characters across the joint; always settle.
  d.PropagateCommentState(change ? change : TextDocument::kCommentTokensChanged);
  line.SetRedraw();
  d.SetFullRepaint();
  d.CountChange(+1);
  return 1;
}

int UndoJoinLines::Revert() {
  TextDocument& d = Document();
  const int at = d.CursorLine();
  if (!removed_ || !IsRealLine(d, at)) return 0;
  TextLine& line = d.LineAt(at);
  if (line.Length() - joint_ != removed_->Length() ||
      std::memcmp(line.Text() + joint_, removed_->Text(), removed_->Length()) != 0)
    return 0;
  const int change = line.ClassifyCommentEdit(0, TextLine::kSplit);
  // Cut where the join put the text, wherever the cursor stands.
  line.Truncate(joint_);
  line.PlaceCursor(line.CursorOffset());
  PutLine(d, removed_, at + 1);
  d.PropagateCommentState(change ? change : TextDocument::kCommentTokensChanged);
  line.SetRedraw();
  d.CountChange(-1);
  return 1;
}

// ---- UndoSplitLine ----

UndoSplitLine::~UndoSplitLine() = default;

int UndoSplitLine::Apply() {
  TextDocument& d = Document();
  const int at = d.CursorLine();
  if (!IsRealLine(d, at)) return 0;
  TextLine& line = d.LineAt(at);
  if (!line_) {
    splitAt_ = std::min(line.CursorOffset(), line.Length());
    tail_ = line.Substring(splitAt_, line.Length() - splitAt_);
    held_ = std::make_unique<TextLine>(tail_.Text(), &d);
    line_ = held_.get();
  }
  if (!held_ || line.Length() < splitAt_ || !(line.Substring(splitAt_, line.Length()) == tail_))
    return 0;
  const int change = line.ClassifyCommentEdit(0, TextLine::kSplit);
  line.Truncate(splitAt_);
  line.ScanComments(line.CommentDepth());
  PutLine(d, held_, at + 1);
  d.PropagateCommentState(change ? change : TextDocument::kCommentTokensChanged);
  line.SetRedraw();
  d.CountChange(+1);
  return 1;
}

int UndoSplitLine::Revert() {
  TextDocument& d = Document();
  const int at = d.CursorLine();
  if (held_ || !IsRealLine(d, at) || !IsRealLine(d, at + 1) || &d.LineAt(at + 1) != line_ ||
      !(*line_ == tail_))
    return 0;
  TextLine& line = d.LineAt(at);
  if (line.Length() != splitAt_) return 0;
  line.Append(tail_);
  held_ = d.Lines().RemoveLine(at + 1);
  const int change = line.ClassifyCommentEdit(0, TextLine::kJoin);
  d.PropagateCommentState(change ? change : TextDocument::kCommentTokensChanged);
  line.SetRedraw();
  d.SetFullRepaint();
  d.CountChange(-1);
  return 1;
}

// ---- UndoDeleteLine ----

UndoDeleteLine::~UndoDeleteLine() = default;

int UndoDeleteLine::Apply() {
  TextDocument& d = Document();
  if (removed_ || !IsRealLine(d, index_)) return 0;
  removed_ = TakeLine(d, index_);
  // A cursor after the last line stays at the position after the new last line.
  if (d.CursorLine() > d.StoredLineCount()) cursorFrom_ = d.PlaceCursorLine(d.StoredLineCount());
  d.CountChange(+1);
  return 1;
}

int UndoDeleteLine::Revert() {
  TextDocument& d = Document();
  // Back where it was taken from, whichever line holds the cursor.
  if (!removed_ || index_ < 0 || index_ > d.StoredLineCount()) return 0;
  PutLine(d, removed_, index_);
  if (cursorFrom_ >= 0) d.PlaceCursorLine(cursorFrom_);
  cursorFrom_ = -1;
  d.CountChange(-1);
  return 1;
}
