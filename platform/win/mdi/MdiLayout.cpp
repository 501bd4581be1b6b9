/*
 * Works out rectangles for tiled, cascaded and minimised windows with integer arithmetic alone.
 * Results use the coordinates of the area passed in, and a list's order is the order of placing.
 * TileRects takes its column count from Columns; the other functions stand by themselves.
 */
#include "platform/win/mdi/MdiLayout.h"

#include <algorithm>
#include <cmath>

namespace win::detail::mdi {

namespace {

// count must be positive, as TileRects divides by the result. Five windows give ceil(2.24) = 3
// columns.
int Columns(int count) {
  if (count <= 3) return count;
  return static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
}

}  // namespace

std::vector<RECT> TileRects(const RECT& area, int count, bool sideBySide) {
  std::vector<RECT> rects;
  if (count <= 0) return rects;
  int width = area.right - area.left, height = area.bottom - area.top;
  // Lay out as columns of a side-by-side tiling; exchange the axes for the other kind.
  int along = sideBySide ? width : height, across = sideBySide ? height : width;
  int columns = Columns(count);
  int base = count / columns, extra = count % columns;
  for (int c = 0; c < columns; ++c) {
    // Five windows in 3 columns: base 1, extra 2, so the columns hold 1, 2 and 2.
    int cells = base + (c >= columns - extra ? 1 : 0);
    // Multiplying before dividing makes neighbours share an edge: 100 over 3 columns cuts at 0,
    // 33, 66, 100.
    int x0 = along * c / columns, x1 = along * (c + 1) / columns;
    for (int r = 0; r < cells; ++r) {
      int y0 = across * r / cells, y1 = across * (r + 1) / cells;
      RECT rc = sideBySide ? RECT{x0, y0, x1, y1} : RECT{y0, x0, y1, x1};
      rc.left += area.left;
      rc.right += area.left;
      rc.top += area.top;
      rc.bottom += area.top;
      rects.push_back(rc);
    }
  }
  return rects;
}

std::vector<RECT> CascadeRects(const RECT& area, int count, int step) {
  std::vector<RECT> rects;
  if (count <= 0) return rects;
  int width = area.right - area.left, height = area.bottom - area.top;
  step = std::max(1, step);
  // As many steps as keep a window at least half the area in both directions.
  int room = std::min(width, height) / 2 / step;
  // A 400 by 300 area with step 20 has room 7, so 8 places; the ninth window is back at the
  // corner.
  int places = std::clamp(count, 1, std::max(1, room + 1));
  int offsetMax = step * (places - 1);
  int w = std::max(width / 2, width - offsetMax), h = std::max(height / 2, height - offsetMax);
  for (int i = 0; i < count; ++i) {
    int offset = step * (i % places);
    int x = area.left + offset, y = area.top + offset;
    rects.push_back(RECT{x, y, x + w, y + h});
  }
  return rects;
}

RECT IconRect(const RECT& area, int index, SIZE icon) {
  int width = area.right - area.left;
  // The two max calls keep a zero icon width or a narrow area from causing a division by zero.
  int perRow = std::max(1, width / std::max(1, static_cast<int>(icon.cx)));
  int row = index / perRow, column = index % perRow;
  int x = area.left + column * icon.cx;
  int y = area.bottom - (row + 1) * icon.cy;
  return RECT{x, y, x + icon.cx, y + icon.cy};
}

int IconRowsHeight(const RECT& area, int count, SIZE icon) {
  if (count <= 0) return 0;
  int width = area.right - area.left;
  int perRow = std::max(1, width / std::max(1, static_cast<int>(icon.cx)));
  // Rounds up to whole rows: 7 icons at 3 per row take 3.
  return (count + perRow - 1) / perRow * icon.cy;
}

}  // namespace win::detail::mdi
