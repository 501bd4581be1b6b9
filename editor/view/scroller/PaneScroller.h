// The edit pane's scroller: a margin strip that does not scroll, the document's extent from
// which the ranges follow, the visible cells, the keep-visible rule and pixel/cell conversions.
#pragma once

#include "editor/view/binding/ContextPane.h"
#include "editor/view/scroller/Scroller.h"

// Serves two interfaces: the scrolling base that drives the window, and the narrow one through
// which commands reach the pane's view.
class PaneScroller : public Scroller, public ContextScroller {
 public:
  explicit PaneScroller(win::HWND window);
  ~PaneScroller() override = default;

  void SetOrigin(win::HDC dc, bool xWanted, bool yWanted) override;
  int UpdateThumbs() override;
  // Both bases offer this call; the qualified name runs the base version instead of calling
  // itself.
  void ScrollTo(int x, int y) override { Scroller::ScrollTo(x, y); }

  void SetClientSize(int width, int height);
  void SetExtent(int columns, int lines);
  // With apply false, the clip stays as it was until UpdateClip or UpdateRanges runs.
  void SetMargin(int x, int y, bool apply);
  void UpdateClip();
  void UpdateRanges();
  // True when it scrolled.
  bool EnsureVisible(int column, int line);

  win::POINT PixelsToCells(int x, int y) const;
  win::POINT PointToCell(win::POINT point) const;
  win::RECT RectToCells(const win::RECT& rect) const;
  win::POINT CellsToPixels(int x, int y) const;
  win::POINT CellToPoint(win::POINT point) const { return CellsToPixels(point.x, point.y); }
  win::POINT CellToClient(int x, int y) const;

  // ContextScroller.
  int VisibleColumns() const override { return visibleCells.right - visibleCells.left; }
  int VisibleLines() const override { return visibleCells.bottom - visibleCells.top; }
  int LeftColumn() const override { return positionX; }
  int TopLine() const override { return positionY; }
  // Comparing positions shows whether the request had an effect; at the end of the range the
  // result is false.
  bool ScrollVertically(int request) override {
    const int before = positionY;
    OnVScroll(request, 0);
    return positionY != before;
  }
  bool ScrollHorizontally(int request) override {
    const int before = positionX;
    OnHScroll(request, 0);
    return positionX != before;
  }
  // Makes the next EnsureVisible leave the view where it is, once.
  void HoldView() override { holdView = 1; }

  int marginX = 0;
  int marginY = 0;
  int extentColumns = 0;
  int extentLines = 0;
  int holdView = 0;
  // The first line's margin strip in the coordinates set by SetOrigin, which updates it only while
  // a margin is in use.
  win::RECT originRect{};
  // The first and last values are inclusive document positions, copied from visibleCells.
  int firstColumn = 0;
  int firstLine = 0;
  int lastColumn = 0;
  int lastLine = 0;
  win::RECT clientRect{};
  win::RECT visibleCells{};

 private:
  // Must run after a change of scroll position or client size, or EnsureVisible decides on old
  // limits.
  void UpdateVisibleCells();
};
