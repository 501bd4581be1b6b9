/*
 * Strokes a polyline one pixel wide and draws nothing for fewer than two points; LineTo omits its
 * end pixel, so an open line stops just short.
 */
#include "editor/shell/bars/BarDrawing.h"

#include "platform/win/Gui.h"

void DrawBarLine(win::HDC dc, win::COLORREF colour, std::initializer_list<win::POINT> points) {
  if (points.size() < 2) return;
  win::HPEN pen = win::CreatePen(win::PS_SOLID, 0, colour);
  win::HGDIOBJ old = win::SelectObject(dc, pen);
  const win::POINT* p = points.begin();
  win::MoveToEx(dc, p->x, p->y, nullptr);
  for (++p; p != points.end(); ++p) win::LineTo(dc, p->x, p->y);
  win::SelectObject(dc, old);
  win::DeleteObject(pen);
}
