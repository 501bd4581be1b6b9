/*
 * Moves the cursor through the current document and scrolls its view, one small function per
 * command id. MovementCommands hands out the table that ties ids to functions, and the rest is
 * reached through it or through the few functions other families call. Most of the work sits in
 * shared helpers that take a direction, a row rule or a follow-up step, so the commands themselves
 * are thin wrappers. A missing document gives 0, and so does a missing scroller where the command
 * itself needs the view. The repeated Home and End commands also keep a mark and a repeat count in
 * the context between calls.
 */
#include "editor/commands/movement/MovementCommands.h"

#include <algorithm>
#include <array>

#include "editor/commands/handlers/HandlerSupport.h"
#include "editor/view/binding/ContextPane.h"
#include "editor/view/keymaps/CommandIds.h"
#include "platform/win/window/Messages.h"

using namespace handlers;

namespace {

TextLine& Line(TextDocument& document) { return document.CurrentLine(); }

void ToLineEnd(TextDocument& document) { Line(document).CursorToEnd(); }

void ToFirstNonBlank(TextDocument& document) { Line(document).CursorToFirstNonBlank(); }

// The cursor to a line of the view, keeping its display column.
int ToViewLine(CommandContext& context, int (*line)(const ContextScroller&)) {
  // The scroller supplies the line number and the document takes it, so both must be there before
  // the callback runs.
  if (context.document == nullptr || context.scroller == nullptr) return 0;
  context.document->GotoLine(line(*context.scroller));
  return 1;
}

int MovePageStart(CommandContext& context) {
  return ToViewLine(context, [](const ContextScroller& s) { return s.TopLine(); });
}
int MovePageEnd(CommandContext& context) {
  return ToViewLine(context,
                    [](const ContextScroller& s) { return s.TopLine() + s.VisibleLines() - 1; });
}
int MovePageCenter(CommandContext& context) {
  return ToViewLine(context,
                    [](const ContextScroller& s) { return s.TopLine() + (s.VisibleLines() >> 1); });
}

// Pages the view and puts the cursor back on the same row of it. When the view cannot scroll any
// further, the cursor goes to the start or end of the document instead.
int PageVertically(CommandContext& context, bool up) {
  TextDocument* document = context.document;
  ContextScroller* scroller = context.scroller;
  if (document == nullptr || scroller == nullptr) return 0;
  scroller->HoldView();
  const int row = document->CursorLine() - scroller->TopLine();
  if (!scroller->ScrollVertically(up ? win::SB_PAGEUP : win::SB_PAGEDOWN)) {
    if (up)
      document->GotoStart();
    else
      document->GotoEnd();
  } else {
    document->GotoLine(scroller->TopLine() + row);
  }
  return 1;
}
int MovePageUp(CommandContext& context) { return PageVertically(context, true); }
int MovePageDown(CommandContext& context) { return PageVertically(context, false); }

// Shifts the cursor offset by as many columns as the view really moved, so a scroll that is cut
// short at an edge moves the cursor by the shorter distance.
int PageHorizontally(CommandContext& context, bool left) {
  TextDocument* document = context.document;
  ContextScroller* scroller = context.scroller;
  if (document == nullptr || scroller == nullptr) return 0;
  scroller->HoldView();
  // Read before the scroll, as the difference to the new left column is the shift: from 0 to 40
  // takes offset 10 to 50.
  const int before = scroller->LeftColumn();
  scroller->ScrollHorizontally(left ? win::SB_PAGELEFT : win::SB_PAGERIGHT);
  TextLine& line = Line(*document);
  // A cursor left of the old view edge would otherwise go below offset 0.
  line.SetCursorOffset(std::max(0, line.CursorOffset() + scroller->LeftColumn() - before));
  return 1;
}
int MovePageLeft(CommandContext& context) { return PageHorizontally(context, true); }
int MovePageRight(CommandContext& context) { return PageHorizontally(context, false); }

int MoveDocumentCenter(CommandContext& context) {
  if (context.document == nullptr) return 0;
  context.document->GotoLine(context.document->StoredLineCount() >> 1);
  return 1;
}

// Home pressed again and again: line start, first visible line, first line.
int MoveDocumentStartEx(CommandContext& context) {
  TextDocument* document = context.document;
  if (document == nullptr) return 0;
  // The press counts as a repeat only when the counter stands exactly one above the mark left by
  // the previous call. A larger gap starts the sequence over.
  if (context.commandCounter - 1 == context.homeMark) {
    ++context.homeRepeats;
    // The result of the page move is ignored: without a scroller the cursor stays on its line and
    // still goes to offset 0. A third repeat and later ones match neither branch and leave the
    // cursor alone.
    if (context.homeRepeats == 1) {
      MovePageStart(context);
      Line(*document).SetCursorOffset(0);
    } else if (context.homeRepeats == 2) {
      document->GotoStart();
      Line(*document).SetCursorOffset(0);
    }
  } else {
    context.homeRepeats = 0;
    Line(*document).SetCursorOffset(0);
  }
  // Stored on each path, so that the next press can be recognised as a repeat even after the last
  // step has been reached.
  context.homeMark = context.commandCounter;
  return 1;
}

// End pressed again and again: line end, last visible line, end of the document.
int MoveDocumentEndEx(CommandContext& context) {
  TextDocument* document = context.document;
  if (document == nullptr) return 0;
  // The same scheme as for Home, but with its own mark and count, so the two sequences do not
  // disturb each other.
  if (context.commandCounter - 1 == context.endMark) {
    ++context.endRepeats;
    if (context.endRepeats == 1) {
      MovePageEnd(context);
      ToLineEnd(*document);
    } else if (context.endRepeats == 2) {
      document->GotoEnd();
      ToLineEnd(*document);
    }
  } else {
    context.endRepeats = 0;
    ToLineEnd(*document);
  }
  // Must follow the comparison above, which needs the value of the previous press.
  context.endMark = context.commandCounter;
  return 1;
}

// The cursor to a place in the word under it: start + (end - start) * part / 2.
int ToWordPlace(CommandContext& context, int part) {
  TextDocument* document = context.document;
  if (document == nullptr) return 0;
  ColumnRange word;
  // Without a word under the cursor nothing moves and the command returns 0.
  if (!WordUnderCursor(context, *document, word)) return 0;
  TextLine& line = Line(*document);
  // The range comes in columns but the cursor is set by offset, so both ends are converted before
  // the arithmetic.
  const int first = line.ColumnToOffset(word.first);
  const int last = line.ColumnToOffset(word.last);
  // Multiplying before dividing keeps the half step exact up to the final rounding: offsets 10 and
  // 15 give 10, 12 and 15 for parts 0, 1 and 2.
  line.SetCursorOffset(first + (last - first) * part / 2);
  return 1;
}
int MoveWordStart(CommandContext& context) { return ToWordPlace(context, 0); }
int MoveWordCenter(CommandContext& context) { return ToWordPlace(context, 1); }
int MoveWordEnd(CommandContext& context) { return ToWordPlace(context, 2); }

// Stays on the cursor line and returns 1 whatever NextWord answers; MoveWordNextEx is the variant
// that goes on to the next line.
int MoveWordNext(CommandContext& context) {
  if (context.document == nullptr) return 0;
  Line(*context.document).NextWord();
  return 1;
}
int MoveWordPrevious(CommandContext& context) {
  if (context.document == nullptr) return 0;
  Line(*context.document).PreviousWord();
  return 1;
}
int MoveWordNextEx(CommandContext& context) {
  TextDocument* document = context.document;
  if (document == nullptr) return 0;
  // LineDown is tried only when NextWord returns 0, and offset 0 is set only when LineDown reports
  // success. Otherwise the cursor stays where NextWord left it.
  if (Line(*document).NextWord() == 0 && document->LineDown() != 0)
    Line(*document).SetCursorOffset(0);
  return 1;
}
int MoveWordPreviousEx(CommandContext& context) {
  TextDocument* document = context.document;
  if (document == nullptr) return 0;
  const int line = document->CursorLine();
  // The line number guards the first line, where no step up is tried. Elsewhere a failed
  // PreviousWord continues at the end of the line above.
  if (Line(*document).PreviousWord() == 0 && line > 0 && document->LineUp() != 0)
    ToLineEnd(*document);
  return 1;
}

// A cursor move on the cursor line.
template <void (*Move)(TextLine&)>
int OnLine(CommandContext& context) {
  // The move is a template argument, so each instance has the plain signature the command table
  // needs and the null check is written once.
  if (context.document == nullptr) return 0;
  Move(Line(*context.document));
  return 1;
}
void LineEnd(TextLine& line) { line.CursorToEnd(); }
void LineHome(TextLine& line) { line.SetCursorOffset(0); }
// Rounded down: a line of length 9 puts the cursor at offset 4.
void LineCenter(TextLine& line) { line.SetCursorOffset(line.Length() >> 1); }
void LineLeft(TextLine& line) {
  // Stops at offset 0, which also lets ScrollLine use it for a leftward scroll without a check of
  // its own.
  if (line.CursorOffset() > 0) line.SetCursorOffset(line.CursorOffset() - 1);
}

// Up or down; then, when it moved, a place on the new line.
int VerticalMove(CommandContext& context, bool up, void (*then)(TextDocument&)) {
  TextDocument* document = context.document;
  if (document == nullptr) return 0;
  const int before = document->CursorLine();
  const int result = up ? document->LineUp() : document->LineDown();
  // The line number decides, not the result of the move, so on the first or last line the cursor
  // keeps its offset when the line did not change.
  if (then != nullptr && document->CursorLine() != before) then(*document);
  return result;
}
int MoveLineUp(CommandContext& context) { return VerticalMove(context, true, nullptr); }
int MoveLineUpAndFirst(CommandContext& context) {
  return VerticalMove(context, true, &ToFirstNonBlank);
}
int MoveLineDown(CommandContext& context) { return VerticalMove(context, false, nullptr); }
int MoveLineDownAndLast(CommandContext& context) {
  return VerticalMove(context, false, &ToLineEnd);
}
int MoveLineDownAndFirst(CommandContext& context) {
  return VerticalMove(context, false, &ToFirstNonBlank);
}

int MoveLineRight(CommandContext& context) {
  TextDocument* document = context.document;
  if (document == nullptr || context.scroller == nullptr) return 0;
  TextLine& line = Line(*document);
  // The limit is compared in columns, while the step is one offset. At or beyond the limit nothing
  // moves, yet the command still returns 1.
  if (line.CursorColumn() < context.scroller->LeftColumn() + context.scroller->VisibleColumns())
    line.SetCursorOffset(line.CursorOffset() + 1);
  return 1;
}
int MoveLineLeftEdge(CommandContext& context) {
  if (context.document == nullptr || context.scroller == nullptr) return 0;
  Line(*context.document).SetCursorOffset(context.scroller->LeftColumn());
  return 1;
}
int MoveLineRightEdge(CommandContext& context) {
  if (context.document == nullptr || context.scroller == nullptr) return 0;
  // With left column 20 and 80 visible columns this sets offset 99.
  Line(*context.document)
      .SetCursorOffset(context.scroller->LeftColumn() + context.scroller->VisibleColumns() - 1);
  return 1;
}
int MoveLineLeftEx(CommandContext& context) {
  TextDocument* document = context.document;
  if (document == nullptr) return 0;
  TextLine& line = document->CurrentLineForEdit();
  // At offset 0 the step wraps to the end of the line above. On the first line the wrap has no
  // effect if the line number stays the same, since VerticalMove then skips its follow-up.
  if (line.CursorOffset() != 0)
    line.SetCursorOffset(line.CursorOffset() - 1);
  else
    MoveLineUpAndLast(context);
  return 1;
}
int MoveLineRightEx(CommandContext& context) {
  TextDocument* document = context.document;
  if (document == nullptr) return 0;
  const int lineIndex = document->CursorLine();
  // The cursor can stand past the last stored line. CurrentLineForEdit is asked for only on a
  // stored line, and CurrentLine serves the rest.
  TextLine& line = lineIndex < document->StoredLineCount() ? document->CurrentLineForEdit()
                                                           : document->CurrentLine();
  if (line.WithinText()) {
    // Inside the text this is a plain step to the right; from the end of the text the cursor wraps
    // to offset 0 of the next line, provided that the line number really changed.
    line.SetCursorOffset(line.CursorOffset() + 1);
  } else if (document->LineDown() != 0 && document->CursorLine() != lineIndex) {
    Line(*document).SetCursorOffset(0);
  }
  return 1;
}

// The view one line or column; the cursor along.
int ScrollLine(CommandContext& context, int request, bool vertical) {
  TextDocument* document = context.document;
  ContextScroller* scroller = context.scroller;
  if (document == nullptr || scroller == nullptr) return 0;
  scroller->HoldView();
  // Windows gives SB_LINEUP and SB_LINELEFT the same value, so this one test covers both axes.
  const bool back = request == win::SB_LINEUP;
  if (vertical) {
    // The scroll result is not looked at: the cursor takes its step even when the view is already
    // at its limit.
    scroller->ScrollVertically(request);
    if (back)
      document->LineUp();
    else
      document->LineDown();
  } else {
    scroller->ScrollHorizontally(request);
    TextLine& line = Line(*document);
    if (back)
      LineLeft(line);
    else
      line.SetCursorOffset(line.CursorOffset() + 1);
  }
  return 1;
}
int ScrollLineUp(CommandContext& context) { return ScrollLine(context, win::SB_LINEUP, true); }
int ScrollLineDown(CommandContext& context) { return ScrollLine(context, win::SB_LINEDOWN, true); }
int ScrollLineLeft(CommandContext& context) { return ScrollLine(context, win::SB_LINELEFT, false); }
int ScrollLineRight(CommandContext& context) {
  return ScrollLine(context, win::SB_LINERIGHT, false);
}

// The view so that the cursor line stands at a row of it; the cursor stays.
int ScrollCursorLineTo(CommandContext& context, int (*row)(int visibleLines)) {
  if (context.document == nullptr || context.scroller == nullptr) return 0;
  ContextScroller& scroller = *context.scroller;
  const int top = std::max(0, context.document->CursorLine() - row(scroller.VisibleLines()));
  // The present left column is passed back in, so the view moves only vertically.
  scroller.ScrollTo(scroller.LeftColumn(), top);
  return 1;
}
int ScrollLinePageEnd(CommandContext& context) {
  // Rows count from 0, so the bottom one is the number of lines minus one.
  return ScrollCursorLineTo(context, [](int lines) { return lines - 1; });
}
int ScrollLinePageStart(CommandContext& context) {
  return ScrollCursorLineTo(context, [](int) { return 0; });
}

}  // namespace

int MoveDocumentStart(CommandContext& context) {
  if (context.document == nullptr) return 0;
  context.document->GotoStart();
  // GotoStart picks the line and the offset is set afterwards, because Line refers to whatever
  // line the cursor is on at that moment.
  Line(*context.document).SetCursorOffset(0);
  return 1;
}

int MoveDocumentEnd(CommandContext& context) {
  if (context.document == nullptr) return 0;
  context.document->GotoEnd();
  ToLineEnd(*context.document);
  return 1;
}

// Also the wrap step of MoveLineLeftEx, which relies on the cursor staying put when there is no
// line above.
int MoveLineUpAndLast(CommandContext& context) { return VerticalMove(context, true, &ToLineEnd); }

int ScrollLinePageCenter(CommandContext& context) {
  return ScrollCursorLineTo(context, [](int lines) { return lines >> 1; });
}

std::span<const CommandHandlerBinding> MovementCommands() {
  // The array is static because the returned span only points at it; a local array would be gone
  // when the caller reads it.
  static const CommandHandlerBinding rows[] = {
      {cmd::MovePageUp, &MovePageUp},
      {cmd::MovePageDown, &MovePageDown},
      {cmd::MovePageLeft, &MovePageLeft},
      {cmd::MovePageRight, &MovePageRight},
      {cmd::MovePageEnd, &MovePageEnd},
      {cmd::MovePageStart, &MovePageStart},
      {cmd::MovePageCenter, &MovePageCenter},
      {cmd::MoveDocumentEnd, &MoveDocumentEnd},
      {cmd::MoveDocumentEndEx, &MoveDocumentEndEx},
      {cmd::MoveDocumentStart, &MoveDocumentStart},
      {cmd::MoveDocumentStartEx, &MoveDocumentStartEx},
      {cmd::MoveDocumentCenter, &MoveDocumentCenter},
      {cmd::MoveWordEnd, &MoveWordEnd},
      {cmd::MoveWordStart, &MoveWordStart},
      {cmd::MoveWordCenter, &MoveWordCenter},
      {cmd::MoveWordNext, &MoveWordNext},
      {cmd::MoveWordNextEx, &MoveWordNextEx},
      {cmd::MoveWordPrevious, &MoveWordPrevious},
      {cmd::MoveWordPreviousEx, &MoveWordPreviousEx},
      {cmd::MoveLineEnd, &OnLine<LineEnd>},
      {cmd::MoveLineHome, &OnLine<LineHome>},
      {cmd::MoveLineCenter, &OnLine<LineCenter>},
      {cmd::MoveLineUp, &MoveLineUp},
      {cmd::MoveLineUpAndLast, &MoveLineUpAndLast},
      {cmd::MoveLineUpAndFirst, &MoveLineUpAndFirst},
      {cmd::MoveLineDown, &MoveLineDown},
      {cmd::MoveLineDownAndLast, &MoveLineDownAndLast},
      {cmd::MoveLineDownAndFirst, &MoveLineDownAndFirst},
      {cmd::MoveLineLeft, &OnLine<LineLeft>},
      {cmd::MoveLineRight, &MoveLineRight},
      {cmd::MoveLineLeftEdge, &MoveLineLeftEdge},
      {cmd::MoveLineRightEdge, &MoveLineRightEdge},
      {cmd::MoveLineLeftEx, &MoveLineLeftEx},
      {cmd::MoveLineRightEx, &MoveLineRightEx},
      {cmd::ScrollLineUp, &ScrollLineUp},
      {cmd::ScrollLineDown, &ScrollLineDown},
      {cmd::ScrollLineLeft, &ScrollLineLeft},
      {cmd::ScrollLineRight, &ScrollLineRight},
      {cmd::ScrollLinePageEnd, &ScrollLinePageEnd},
      {cmd::ScrollLinePageStart, &ScrollLinePageStart},
      {cmd::ScrollLinePageCenter, &ScrollLinePageCenter},
  };
  return rows;
}
