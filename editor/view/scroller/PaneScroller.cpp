/*
 * Keeps the scroll ranges, the visible cells and the pixel conversions of a text view in step. The
 * client size and extent are stored first, and UpdateRanges then derives the ranges, the clip and
 * the visible cells from them. EnsureVisible relies on those visible cells, so they must be
 * refreshed after a scroll, which UpdateThumbs does. Cell positions are document columns and
 * lines, while the margin is in pixels.
 */
#include "editor/view/scroller/PaneScroller.h"

#include <climits>
#include <cstdint>

#include "platform/win/Gui.h"

namespace {

// Pixel products of large positions are formed in 64 bits and kept inside int.
int PixelOf(std::int64_t cells, int unit, int offset) {
  std::int64_t v = cells * unit - offset;
  return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}

}  // namespace

PaneScroller::PaneScroller(win::HWND window) : Scroller(window, 0, 0, 0, 0) {}

// Places the scrolled-to column just right of the margin: positionX 5, unitWidth 8 and marginX 10
// give origin 30, so column 5, at 40, appears at client x 10. An axis that is not wanted gets
// origin 0.
void PaneScroller::SetOrigin(win::HDC dc, bool xWanted, bool yWanted) {
  if (!xWanted && !yWanted) return;
  int x = xWanted ? PixelOf(positionX, unitWidth, marginX) : 0;
  int y = yWanted ? PixelOf(positionY, unitHeight, marginY) : 0;
  win::SetWindowOrgEx(dc, x, y, nullptr);
  if (useScrollRect) originRect = {x, y, x + marginX, y + marginY + unitHeight};
}

int PaneScroller::UpdateThumbs() {
  // Saved before the base call, so the result tells of the scroll even if that call resets the
  // flag.
  int wasScrolled = scrolled;
  Scroller::UpdateThumbs();
  if (wasScrolled) UpdateVisibleCells();
  return wasScrolled;
}

void PaneScroller::SetClientSize(int width, int height) {
  clientRect = {0, 0, width, height};
  SetPageSizeFromExtent(width, height);
}

// Only stores the numbers; UpdateRanges makes them take effect.
void PaneScroller::SetExtent(int columns, int lines) {
  extentColumns = columns;
  extentLines = lines;
}

void PaneScroller::SetMargin(int x, int y, bool apply) {
  marginX = x;
  marginY = y;
  if (apply) UpdateClip();
}

void PaneScroller::UpdateClip() {
  scrollRect = {marginX, marginY, clientRect.right, clientRect.bottom};
  useScrollRect = marginX != 0 || marginY != 0;
}

// An axis that fits its page gets range 0. Otherwise 100 lines with a page of 30 give 70, and 200
// columns with a page of 80 give 160, leaving half a page of room past the longest line.
void PaneScroller::UpdateRanges() {
  int x = extentColumns > pageX ? extentColumns - pageX / 2 : 0;
  int y = extentLines > pageY ? extentLines - pageY : 0;
  SetRange(x, y);
  UpdateClip();
  UpdateVisibleCells();
}

void PaneScroller::UpdateVisibleCells() {
  visibleCells = RectToCells(clientRect);
  visibleCells.left += positionX;
  visibleCells.right += positionX;
  visibleCells.top += positionY;
  visibleCells.bottom += positionY;
  firstColumn = visibleCells.left;
  firstLine = visibleCells.top;
  // The right and bottom of visibleCells are exclusive, while the last column and line are
  // inclusive.
  lastColumn = visibleCells.right > 0 ? visibleCells.right - 1 : 0;
  lastLine = visibleCells.bottom > 0 ? visibleCells.bottom - 1 : 0;
}

bool PaneScroller::EnsureVisible(int column, int line) {
  // A hold suppresses one call only and is used up by it.
  if (holdView) {
    holdView = 0;
    return false;
  }
  int top = positionY, left = positionX;
  bool lineVisible = firstColumn <= lastColumn && firstLine <= line && line <= lastLine;
  if (!lineVisible) {
    if (line >= firstLine) {
      top = positionY + (line - lastLine);
      // One line short of the end goes all the way to the end.
      if (top + 1 == rangeY) top = rangeY;
    } else {
      int back = firstLine - line;
      top = back < positionY ? positionY - back : 0;
    }
  }
  bool columnVisible = firstColumn <= column && column <= lastColumn && firstLine <= lastLine;
  if (!columnVisible) {
    if (column >= firstColumn) {
      left = positionX + (column - lastColumn);
    } else {
      int back = firstColumn - column;
      left = back < positionX ? positionX - back : 0;
    }
  }
  if (lineVisible && columnVisible) return false;
  ScrollTo(left, top);
  return true;
}

// Expects non-negative pixels, since the division is unsigned and a negative value would become a
// huge cell. A unit of 0 leaves the pixels unconverted.
win::POINT PaneScroller::PixelsToCells(int x, int y) const {
  win::POINT p{x, y};
  if (unitWidth)
    p.x = static_cast<int>(static_cast<unsigned>(x) / static_cast<unsigned>(unitWidth));
  if (unitHeight)
    p.y = static_cast<int>(static_cast<unsigned>(y) / static_cast<unsigned>(unitHeight));
  return p;
}

// The signed counterpart for points that may lie outside the window, as in a drag: negative
// results become 0.
win::POINT PaneScroller::PointToCell(win::POINT point) const {
  win::POINT p = point;
  if (unitWidth) p.x = point.x / unitWidth;
  if (unitHeight) p.y = point.y / unitHeight;
  if (p.x < 1) p.x = 0;
  if (p.y < 1) p.y = 0;
  return p;
}

win::RECT PaneScroller::RectToCells(const win::RECT& rect) const {
  win::POINT a = PixelsToCells(rect.left, rect.top);
  win::POINT b = PixelsToCells(rect.right, rect.bottom);
  return {a.x, a.y, b.x, b.y};
}

win::POINT PaneScroller::CellsToPixels(int x, int y) const {
  return {PixelOf(x, unitWidth, 0), PixelOf(y, unitHeight, 0)};
}

// Passing the margin as a negative offset adds it: column 3 at width 8 with margin 10 gives 34.
// The scroll position is not subtracted, so x and y count from the window's first cell.
win::POINT PaneScroller::CellToClient(int x, int y) const {
  return {PixelOf(x, unitWidth, -marginX), PixelOf(y, unitHeight, -marginY)};
}
