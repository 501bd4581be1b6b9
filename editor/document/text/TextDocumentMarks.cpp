// The mark state of TextDocument: placement without undo, and the mark
// changes that go through undo actions.
#include "editor/document/text/TextDocument.h"

#include "editor/document/text/TextLine.h"
#include "editor/document/undo/MarkActions.h"

#include <algorithm>

void TextDocument::PlaceMarkEnd(TextPosition end) { PlaceMarkEndAt(end); }

void TextDocument::PlaceMarkEndAt(TextPosition end) {
  // The mark type has to be placed before this call, since it decides how the corners are formed.
  markEnd_ = end;
  const TextPosition a = markAnchor_, e = markEnd_;
  if (markType_ == kLineMark || markType_ == kColumnMark) {
    corner1_ = {std::min(a.column, e.column), std::min(a.line, e.line)};
    corner2_ = {std::max(a.column, e.column), std::max(a.line, e.line)};
  } else {
    // The other kinds run in reading order, so the ends stay whole: the same two points give (9,
    // 2) and then (3, 5).
    const bool endFirst = e.line < a.line || (e.line == a.line && e.column < a.column);
    corner1_ = endFirst ? e : a;
    corner2_ = endFirst ? a : e;
  }
  firstMarkedLine_ = std::min(a.line, e.line);
  lastMarkedLine_ = std::max(a.line, e.line);
}

void TextDocument::MarkBlock(TextPosition& corner1, TextPosition& corner2) const {
  corner1 = corner1_;
  corner2 = corner2_;
}

void TextDocument::MarkedLines(int& first, int& last) const {
  first = firstMarkedLine_;
  last = lastMarkedLine_;
}

// A line mark covers its whole line, so it counts even when both ends are the same point.
bool TextDocument::HasMark() const { return !(markEnd_ == markAnchor_) || markType_ == kLineMark; }

bool TextDocument::HasCuaMark() const { return markType_ == kCuaMark && HasMark(); }

void TextDocument::InvalidateMarkedLines() {
  const int from = std::min(markEnd_.line, markAnchor_.line);
  // The limit is one past the last stored index, so the shared empty line is redrawn when the mark
  // reaches the end.
  const int to = std::min(std::max(markEnd_.line, markAnchor_.line), StoredLineCount());
  for (int i = std::max(from, 0); i <= to; ++i) LineAt(i).SetRedraw();
}

TextPosition TextDocument::CursorPosition() const {
  // Mark positions hold display columns, not offsets, so a tab counts with its full width.
  return {CurrentLine().CursorColumn(), cursorLine_};
}

void TextDocument::ExtendMarkToCursor() {
  // The old extent is redrawn as well as the new one; otherwise a shrinking mark would stay
  // visible on the lines it left.
  InvalidateMarkedLines();
  PlaceMarkEndAt(CursorPosition());
  InvalidateMarkedLines();
}

void TextDocument::ResetMarks() {
  markEnd_ = markAnchor_ = corner1_ = corner2_ = {};
  markType_ = kNoMark;
  markFollows_ = false;
  markEdit_ = false;
  // With the first line above the last one the range is empty, so no line tests as marked.
  firstMarkedLine_ = kNoMarkedLine;
  lastMarkedLine_ = 0;
}

void TextDocument::SetMarkType(int type) {
  UndoAction::Run(std::make_unique<UndoSetMarkType>(*this, type));
}

void TextDocument::BeginMarkAt(TextPosition position) {
  UndoAction::Run(std::make_unique<UndoSetMarkStart>(*this, position, position));
}

void TextDocument::BeginMark() { BeginMarkAt(CursorPosition()); }

void TextDocument::EndMarkAt(TextPosition position) {
  UndoAction::Run(std::make_unique<UndoSetMarkEnd>(*this, position));
  // An end placed on the anchor marks nothing, so the type goes too; a line mark passes HasMark
  // and keeps its type.
  if (!HasMark()) markType_ = kNoMark;
}

void TextDocument::EndMark() { EndMarkAt(CursorPosition()); }

void TextDocument::ContinueMark(int type) {
  UndoAction::Run(std::make_unique<UndoContinueMark>(*this, type));
}

void TextDocument::ClearMark() { UndoAction::Run(std::make_unique<UndoClearMarks>(*this)); }
