// The pane's painter: every visible line that meets the clip box, drawn opaquely cell by cell
// in syntax colours, with tabs expanded, the mark in the mark colours and the blank fill to
// the painted area's right edge.
#include <algorithm>
#include <cstdint>

#include "editor/document/doctypes/DocumentTypeTable.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/document/syntax/SyntaxTokenizer.h"
#include "editor/document/text/TextDocument.h"
#include "editor/document/text/TextLine.h"
#include "editor/view/pane/EditPane.h"
#include "editor/view/pane/PaneSeams.h"
#include "platform/kit/DisplayContext.h"
#include "platform/win/Gui.h"

namespace {

// These are slot numbers for the tokenizer's SlotColor.
constexpr int kBackground = 0;
constexpr int kComment = 1;
constexpr int kMarkBlock = 4;
constexpr int kMarkText = 5;

int TabSize() {
  // The floor of 1 keeps BlanksToTabStop from dividing by zero.
  int size = EditorOptions::Instance()->tabSize;
  return size > 0 ? size : 1;
}

// The result is at least 1: with tab size 4, column 5 gives 4 * 2 - 5 = 3, and column 8, already
// on a stop, gives a full 4.
int BlanksToTabStop(int col) { return TabSize() * (col / TabSize() + 1) - col; }

// Display width of bytes starting at column col, tabs expanded.
int DisplayWidth(const char* text, int n, int col) {
  int start = col;
  // Each tab depends on the column reached so far: "a", tab, "b" from column 0 with tab size 4 is
  // 1 + 3 + 1 = 5 columns.
  for (int i = 0; i < n; ++i) col += text[i] == '\t' ? BlanksToTabStop(col) : 1;
  return col - start;
}

// Multiplies in 64 bits and clamps, so a far column cannot wrap to a negative pixel.
int PixelOf(std::int64_t cells, int unit) {
  std::int64_t v = cells * unit;
  return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int>(v);
}

}  // namespace

int EditPane::OnPaint(kit::DisplayContext& display) {
  win::HDC dc = display.Lock();
  if (!dc) return 0;
  scroller_->BeginPaint();
  DocumentTypeTable* table = host_ ? host_->DocumentTypes() : nullptr;
  win::HPALETTE oldPalette = table ? table->RealizeInDC(dc) : nullptr;
  win::SelectObject(dc, EditorOptions::Instance()->CurrentFont().Handle());
  SyntaxTokenizer* colours = documentType_;
  win::COLORREF background = colours ? colours->SlotColor(kBackground) : 0x00FFFFFF;
  win::SetBkColor(dc, background);
  // Text output paints its own background, which is what lets OnEraseBackground skip erasing.
  win::SetBkMode(dc, win::OPAQUE);

  // Read once per paint, so all lines are drawn against the same mark.
  paint_.hasMark = document_->HasMark();
  if (paint_.hasMark) {
    document_->MarkBlock(paint_.corner1, paint_.corner2);
    document_->MarkedLines(paint_.firstMarked, paint_.lastMarked);
  }
  PaneScroller& s = *scroller_;
  const int top = s.positionY;
  // Inclusive, one row beyond the whole ones: a height of 100 with 16-pixel lines holds 6 full
  // rows, and the seventh, at y = 96, is partly visible.
  const int last = top + (s.visibleCells.bottom - s.visibleCells.top);
  const int left = s.positionX;
  // Only the horizontal scroll goes into the origin. From here x counts from document column 0,
  // while y counts from the top visible line. The clip box is read afterwards, so it comes in the
  // same coordinates.
  s.SetOrigin(dc, true, false);
  win::RECT clip{};
  win::GetClipBox(dc, &clip);
  win::POINT a = s.PointToCell({clip.left, clip.top});
  win::POINT b = s.PointToCell({clip.right, clip.bottom});
  paint_.cells = {a.x, a.y, b.x, b.y};
  win::HBRUSH brush = win::CreateSolidBrush(background);
  const int visibleWidth = s.visibleCells.right - s.visibleCells.left;
  for (int index = top; index <= last; ++index) {
    int y = (index - top) * s.unitHeight;
    win::RECT lineRect{PixelOf(left, s.unitWidth), y, PixelOf(left + visibleWidth, s.unitWidth),
                       y + s.unitHeight};
    win::RECT meet{};
    if (win::IntersectRect(&meet, &lineRect, &clip)) PaintLine(dc, index, 0, y);
    // Filled after the text, because columns scrolled off to the left may have been drawn across
    // the margin strip. originRect covers the first line's strip and is shifted down for each row.
    if (EditorOptions::Instance()->hasMargin) {
      win::RECT margin = s.originRect;
      margin.top += (index - top) * s.unitHeight;
      margin.bottom += (index - top) * s.unitHeight;
      win::FillRect(dc, &margin, brush);
    }
  }
  // UpdateThumbs also refreshes the visible range that FollowScroll compares the cursor with, so
  // it must run first.
  if (s.UpdateThumbs()) FollowScroll();
  UpdateCaret();
  if (table) DocumentTypeTable::SelectPalette(dc, oldPalette);
  display.Unlock();
  win::DeleteObject(brush);
  scroller_->EndPaint();
  return 1;
}

// Draws one line from column 0: a leading comment part if there is one, then the remaining tokens,
// then the blank fill. OnPaint does not limit index to the line count, so LineAt is also asked for
// rows below the text.
void EditPane::PaintLine(win::HDC dc, int index, int x, int y) {
  const TextLine& line = document_->LineAt(index);
  const char* text = line.Text();
  const int length = line.Length();
  int col = 0;
  const int unit = scroller_->unitWidth;
  x = 0;
  SyntaxTokenizer* tokenizer = documentType_;
  int offset = 0;
  bool wholeLine = false;
  int commentEnd = 0;
  if (tokenizer && line.FirstCommentEnd(commentEnd)) {
    win::SetTextColor(dc, tokenizer->SlotColor(kComment));
    // A comment end of 0 means the whole line is comment. With length 20 and end 6, six bytes get
    // the comment colour and the tokenizer starts at byte 6.
    int part = commentEnd > 0 ? commentEnd : length;
    PaintRun(dc, col, x, y, text, part, index);
    offset = part;
    wholeLine = part >= length;
  }
  if (!wholeLine && !tokenizer) {
    win::SetTextColor(dc, 0);
    PaintRun(dc, col, x, y, text + offset, length - offset, index);
  } else if (!wholeLine) {
    // The tokenizer carries the read position itself, and NextToken moves it along until the
    // end-of-line token or null.
    tokenizer->position = text + offset;
    bool coloured = false;
    std::uint32_t n = 0;
    int kind = 0;
    while (const char* token = tokenizer->NextToken(n, kind)) {
      int count = static_cast<int>(n);
      if (kind == TokenKind::kEndOfLine) break;
      // A token wholly outside the painted columns is not drawn, but col and x still advance so
      // that later tokens land in the right place.
      if (kind != TokenKind::kTab) {
        int width = DisplayWidth(token, count, col);
        if (col + width < paint_.cells.left || col > paint_.cells.right) {
          col += width;
          x += width * unit;
          continue;
        }
      }
      // An escape token sets its own colour only while no earlier token has set one on this line;
      // after that it keeps the current colour. Tabs and blanks leave the colour alone.
      if (kind == TokenKind::kEscape) {
        if (!coloured) win::SetTextColor(dc, tokenizer->TokenColor());
      } else if (kind != TokenKind::kTab && kind != TokenKind::kBlanks) {
        win::SetTextColor(dc, tokenizer->TokenColor());
        coloured = true;
      }
      if (kind == TokenKind::kTab)
        PaintBlanks(dc, col, x, y, BlanksToTabStop(col), index);
      else
        PaintRun(dc, col, x, y, token, count, index);
    }
  }
  // The blank fill reaches the painted area's right edge, whatever its width.
  int from = col;
  // Text that ends left of the painted area needs blanks only from that area's edge. With cells 10
  // to 30 and text ending at column 5, the fill starts at 10 and its 22 blanks end at 32; the
  // extra 2 make up for edges rounded down to whole cells.
  if (col <= paint_.cells.left) {
    from = paint_.cells.left;
    x = PixelOf(from, unit);
  }
  int count = paint_.cells.right - paint_.cells.left + 2;
  col = from;
  // Goes through PaintMarked, so a mark that runs to the line end also colours the space after the
  // text.
  PaintBlanks(dc, col, x, y, count, index);
}

// Splits the bytes at tabs. With tab size 4, "ab", tab, "c" from column 0 draws "ab", two blanks,
// then "c" at column 4.
void EditPane::PaintRun(win::HDC dc, int& col, int& x, int y, const char* text, int n, int line) {
  const int unit = scroller_->unitWidth;
  while (n > 0) {
    int segment = 0;
    while (segment < n && text[segment] != '\t') ++segment;
    if (segment > 0) {
      PaintMarked(dc, col, x, y, text, segment, line);
      col += segment;
      x += segment * unit;
    }
    text += segment;
    n -= segment;
    if (n > 0) {  // a tab
      PaintBlanks(dc, col, x, y, BlanksToTabStop(col), line);
      ++text;
      --n;
    }
  }
}

void EditPane::PaintBlanks(win::HDC dc, int& col, int& x, int y, int count, int line) {
  const char* blanks = EditorOptions::Instance()->BlankText();
  const int unit = scroller_->unitWidth;
  while (count > 0) {
    // The blank text is of limited length, so longer fills are drawn in pieces. A count of zero or
    // less draws nothing.
    int piece = std::min(count, EditorOptions::kBlankTextLength);
    PaintMarked(dc, col, x, y, blanks, piece, line);
    col += piece;
    x += piece * unit;
    count -= piece;
  }
}

// Draws up to three pieces: before, inside and after the mark. The text must hold no tabs, because
// one byte is taken as one cell for both the pixel and the byte offset.
void EditPane::PaintMarked(win::HDC dc, int col, int x, int y, const char* text, int n, int line) {
  // Equal ends mean nothing on this line is marked.
  int markFrom = 0, markTo = 0;  // marked columns [from, to) of this line
  if (paint_.hasMark && line >= paint_.firstMarked && line <= paint_.lastMarked) {
    switch (document_->MarkType()) {
      // Whole lines are marked, including the fill after the text.
      case 1:
        markTo = INT32_MAX;
        break;
      case 2:
      case 5:
        if (paint_.firstMarked == paint_.lastMarked) {
          markFrom = paint_.corner1.column;
          markTo = paint_.corner2.column;
        } else if (line == paint_.firstMarked) {
          markFrom = paint_.corner1.column;
          markTo = INT32_MAX;
        } else if (line == paint_.lastMarked) {
          markTo = paint_.corner2.column;
        } else {
          markTo = INT32_MAX;
        }
        break;
      // A rectangle: the same columns on each marked line.
      case 3:
        markFrom = paint_.corner1.column;
        markTo = paint_.corner2.column;
        break;
      default:
        break;
    }
  }
  const int end = col + n;
  // For a run of 8 at column 10 and a mark of 12 to 15, this leaves 2 plain cells, 3 marked and 3
  // plain.
  int from = std::max(col, markFrom), to = std::min(end, markTo);
  const int unit = scroller_->unitWidth;
  if (from >= to) {
    win::TextOutA(dc, x, y, text, n);
    return;
  }
  if (from > col) win::TextOutA(dc, x, y, text, from - col);
  win::COLORREF oldText = win::GetTextColor(dc);
  win::COLORREF oldBack = win::GetBkColor(dc);
  SyntaxTokenizer* colours = documentType_;
  win::SetTextColor(dc, colours ? colours->SlotColor(kMarkText) : 0x00FFFFFF);
  win::SetBkColor(dc, colours ? colours->SlotColor(kMarkBlock) : 0);
  win::TextOutA(dc, x + (from - col) * unit, y, text + (from - col), to - from);
  // PaintLine lets some tokens inherit the current colour, so the mark colours must not remain in
  // the context.
  win::SetTextColor(dc, oldText);
  win::SetBkColor(dc, oldBack);
  if (to < end) win::TextOutA(dc, x + (to - col) * unit, y, text + (to - col), end - to);
}

// Moves the cursor along after a scroll has taken it out of view.
void EditPane::FollowScroll() {
  if (following_) return;
  following_ = true;
  PaneScroller& s = *scroller_;
  TextPosition cursor = document_->CursorPosition();
  bool noted = false;
  bool linesVisible = s.firstLine <= cursor.line && cursor.line <= s.lastLine;
  bool columnsVisible = s.firstColumn <= s.lastColumn;
  if (cursor.line != s.positionY && cursor.line != document_->LineCount() &&
      (!linesVisible || !columnsVisible)) {
    int line = cursor.line + s.lastMoveY;
    if (line < 0) line = 0;
    MoveCursorToCell(cursor.column, line);
    noted = true;
  }
  if (s.positionX != cursor.column) {
    bool columnVisible = s.firstColumn <= cursor.column && cursor.column <= s.lastColumn;
    bool topVisible = s.firstLine <= s.positionY && s.positionY <= s.lastLine;
    if (!columnVisible || !topVisible) {
      // Read again, because the line move above may have changed the cursor's column.
      int column = document_->CursorPosition().column + s.lastMoveX;
      MoveCursorToCell(column < 0 ? 0 : column, document_->CursorLine());
    }
    noted = true;
  }
  if (noted) Refresh(kRepaintChangedLines);
  following_ = false;
}
