#include "platform/win/gdi/Canvas.h"

#include <algorithm>
#include <cstring>

#include "platform/win/window/RectFunctions.h"

namespace win {

COLORREF Canvas::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return CLR_INVALID;
  return ColorFromPixel(Row(y)[x]);
}

void Canvas::SetPixel(int x, int y, COLORREF color) {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
  Row(y)[x] = PixelFromColor(color);
  AddDamage(RECT{x, y, x + 1, y + 1});
}

void Canvas::Fill(RECT rect, COLORREF color) {
  RECT bounds = Bounds();
  if (!IntersectRect(&rect, &rect, &bounds)) return;
  Pixel p = PixelFromColor(color);
  for (int y = rect.top; y < rect.bottom; ++y)
    std::fill(Row(y) + rect.left, Row(y) + rect.right, p);
  AddDamage(rect);
}

void Canvas::Invert(RECT rect) {
  RECT bounds = Bounds();
  if (!IntersectRect(&rect, &rect, &bounds)) return;
  for (int y = rect.top; y < rect.bottom; ++y) {
    Pixel* row = Row(y);
    for (int x = rect.left; x < rect.right; ++x) row[x] ^= 0x00FFFFFFu;
  }
  AddDamage(rect);
}

void Canvas::Move(const RECT& rect, int dx, int dy, const RECT& clip) {
  RECT bounds = Bounds();
  RECT src;
  if (!IntersectRect(&src, &rect, &bounds)) return;
  RECT dst = src;
  OffsetRect(&dst, dx, dy);
  RECT limit;
  IntersectRect(&limit, &clip, &bounds);
  if (!IntersectRect(&dst, &dst, &limit)) return;
  int width = dst.right - dst.left;
  // Rows in the order that never reads a row already overwritten.
  auto copyRow = [&](int y) {
    std::memmove(Row(y) + dst.left, Row(y - dy) + dst.left - dx,
                 static_cast<std::size_t>(width) * sizeof(Pixel));
  };
  if (dy > 0) {
    for (int y = dst.bottom - 1; y >= dst.top; --y) copyRow(y);
  } else {
    for (int y = dst.top; y < dst.bottom; ++y) copyRow(y);
  }
  AddDamage(dst);
}

MemoryCanvas::MemoryCanvas(int width, int height, bool monochrome, COLORREF fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      monochrome_(monochrome),
      pixels_(static_cast<std::size_t>(width_) * height_, PixelFromColor(fill)) {}

void MemoryCanvas::AddDamage(const RECT& rect) {
  RECT inside, bounds = Bounds();
  if (IntersectRect(&inside, &rect, &bounds)) UnionRect(&damage_, &damage_, &inside);
}

RECT MemoryCanvas::TakeDamage() {
  RECT d = damage_;
  damage_ = RECT{};
  return d;
}

void MemoryCanvas::Resize(int width, int height, COLORREF fill) {
  width = std::max(0, width);
  height = std::max(0, height);
  if (width == width_ && height == height_) return;
  std::vector<Pixel> next(static_cast<std::size_t>(width) * height, PixelFromColor(fill));
  int w = std::min(width, width_), h = std::min(height, height_);
  if (w <= 0) h = 0;  // nothing to keep (and an empty image has no rows to copy from)
  for (int y = 0; y < h; ++y)
    std::memcpy(&next[static_cast<std::size_t>(y) * width], Row(y), w * sizeof(Pixel));
  pixels_.swap(next);
  width_ = width;
  height_ = height;
  damage_ = RECT{};
}

}  // namespace win
