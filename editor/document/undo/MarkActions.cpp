#include "editor/document/undo/MarkActions.h"

#include "editor/document/text/TextDocument.h"

// ---- UndoShiftMarks ----

UndoShiftMarks::UndoShiftMarks(TextDocument& document, int columnDelta, int lineDelta)
    : UndoAction(document), columnDelta_(columnDelta), lineDelta_(lineDelta) {}

void UndoShiftMarks::Shift(int sign) {
  TextDocument& d = Document();
  d.InvalidateMarkedLines();
  const TextPosition anchor = d.MarkStart(), end = d.MarkEnd();
  d.PlaceMarkStart({anchor.column + sign * columnDelta_, anchor.line + sign * lineDelta_});
  d.PlaceMarkEndAt({end.column + sign * columnDelta_, end.line + sign * lineDelta_});
  d.InvalidateMarkedLines();
}

int UndoShiftMarks::Apply() {
  Shift(+1);
  return 1;
}

int UndoShiftMarks::Revert() {
  Shift(-1);
  return 1;
}

// ---- UndoSetMarkStart ----

UndoSetMarkStart::UndoSetMarkStart(TextDocument& document, TextPosition end, TextPosition anchor)
    : UndoAction(document), newEnd_(end), newAnchor_(anchor) {
  document.CurrentLineForEdit();
}

int UndoSetMarkStart::Apply() {
  TextDocument& d = Document();
  oldFollows_ = d.MarkFollowsCursor();
  d.PlaceMarkFollows(true);
  oldEnd_ = d.MarkEnd();
  oldAnchor_ = d.MarkStart();
  d.InvalidateMarkedLines();
  d.PlaceMarkStart(newAnchor_);
  d.PlaceMarkEndAt(newEnd_);
  d.InvalidateMarkedLines();
  return 1;
}

int UndoSetMarkStart::Revert() {
  TextDocument& d = Document();
  d.PlaceMarkFollows(oldFollows_);
  newEnd_ = d.MarkEnd();
  newAnchor_ = d.MarkStart();
  d.InvalidateMarkedLines();
  d.PlaceMarkStart(oldAnchor_);
  d.PlaceMarkEndAt(oldEnd_);
  d.InvalidateMarkedLines();
  return 1;
}

// ---- UndoSetMarkEnd ----

UndoSetMarkEnd::UndoSetMarkEnd(TextDocument& document, TextPosition end)
    : UndoAction(document), newEnd_(end) {
  document.CurrentLineForEdit();
}

int UndoSetMarkEnd::Apply() {
  TextDocument& d = Document();
  oldType_ = d.MarkType();
  oldFollows_ = d.MarkFollowsCursor();
  d.PlaceMarkFollows(false);
  oldEnd_ = d.MarkEnd();
  d.InvalidateMarkedLines();
  d.PlaceMarkEndAt(newEnd_);
  // An end on the anchor leaves no mark and so no mark type; done here, a
  // Redo does it too (a type left behind would make starting the same kind
  // of mark do nothing).
  if (!d.HasMark()) d.PlaceMarkType(kNoMark);
  d.InvalidateMarkedLines();
  return 1;
}

int UndoSetMarkEnd::Revert() {
  TextDocument& d = Document();
  d.PlaceMarkType(oldType_);
  d.PlaceMarkFollows(oldFollows_);
  d.InvalidateMarkedLines();
  d.PlaceMarkEndAt(oldEnd_);
  d.InvalidateMarkedLines();
  return 1;
}

// ---- UndoClearMarks ----

int UndoClearMarks::Apply() {
  TextDocument& d = Document();
  follows_ = d.MarkFollowsCursor();
  d.PlaceMarkFollows(false);
  end_ = d.MarkEnd();
  anchor_ = d.MarkStart();
  type_ = d.MarkType();
  d.InvalidateMarkedLines();
  d.ResetMarks();
  return 1;
}

int UndoClearMarks::Revert() {
  TextDocument& d = Document();
  d.PlaceMarkFollows(follows_);
  d.PlaceMarkType(type_);
  d.PlaceMarkStart(anchor_);
  d.PlaceMarkEndAt(end_);
  d.InvalidateMarkedLines();
  return 1;
}

// ---- UndoContinueMark ----

int UndoContinueMark::Apply() {
  TextDocument& d = Document();
  oldFollows_ = d.MarkFollowsCursor();
  d.PlaceMarkFollows(true);
  oldType_ = d.MarkType();
  d.PlaceMarkType(newType_);
  d.InvalidateMarkedLines();
  return 1;
}

int UndoContinueMark::Revert() {
  TextDocument& d = Document();
  d.PlaceMarkFollows(oldFollows_);
  d.PlaceMarkType(oldType_);
  d.InvalidateMarkedLines();
  return 1;
}

// ---- UndoSetMarkType ----

int UndoSetMarkType::Apply() {
  oldType_ = Document().MarkType();
  Document().PlaceMarkType(newType_);
  return 1;
}

int UndoSetMarkType::Revert() {
  newType_ = Document().MarkType();
  Document().PlaceMarkType(oldType_);
  return 1;
}
