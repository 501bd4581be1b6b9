// Where tile, cascade and icon arrangement put the MDI children: plain geometry, no windows.
#pragma once

#include <vector>

#include "platform/win/Types.h"

namespace win::detail::mdi {

// count windows over the area. Side by side: up to three columns, beyond that a near-square
// grid whose last columns take one window more when the count does not divide; one above the
// other is the same with rows and columns exchanged. Index 0 is the top-left place.
std::vector<RECT> TileRects(const RECT& area, int count, bool sideBySide);
// count windows from the back (index 0, at the area's top-left corner) to the front, each one
// step further right and down; all have one size, the area less the steps, but never less
// than half the area: past that the steps start again at the corner.
std::vector<RECT> CascadeRects(const RECT& area, int count, int step);
// The place of icon number index: rows from the area's bottom-left corner, left to right,
// the next row above.
RECT IconRect(const RECT& area, int index, SIZE icon);
// The height the icons of count minimised windows take at the bottom of the area.
int IconRowsHeight(const RECT& area, int count, SIZE icon);

}  // namespace win::detail::mdi
