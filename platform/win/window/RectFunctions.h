// The rectangle helpers: set, test, intersect, unite, move.
#pragma once

#include "platform/win/Types.h"

namespace win {

BOOL SetRect(RECT* rect, int left, int top, int right, int bottom);
BOOL SetRectEmpty(RECT* rect);
BOOL CopyRect(RECT* dst, const RECT* src);
BOOL IsRectEmpty(const RECT* rect);
BOOL EqualRect(const RECT* a, const RECT* b);
BOOL PtInRect(const RECT* rect, POINT pt);
// Empty result (and FALSE) when the two do not overlap.
BOOL IntersectRect(RECT* dst, const RECT* a, const RECT* b);
// An empty rectangle does not count.
BOOL UnionRect(RECT* dst, const RECT* a, const RECT* b);
BOOL OffsetRect(RECT* rect, int dx, int dy);
BOOL InflateRect(RECT* rect, int dx, int dy);

}  // namespace win
