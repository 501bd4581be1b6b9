#include "platform/win/gdi/Drawing.h"

#include <algorithm>
#include <cstdlib>

#include "platform/win/gdi/DeviceContext.h"
#include "platform/win/gdi/GdiObjects.h"
#include "platform/win/window/RectFunctions.h"

namespace win {

namespace {

using detail::DeviceContext;

bool BrushColor(const DeviceContext& dc, HBRUSH brush, COLORREF* color) {
  if (detail::SystemColorOfBrushValue(brush, color)) {
    *color = dc.Resolve(*color);
    return true;
  }
  detail::GdiObject* b = detail::FindGdi(brush, detail::GdiKind::Brush);
  if (!b || b->hollow) return false;
  *color = dc.Resolve(b->color);
  return true;
}

// Fills a device rectangle inside the DC's clip.
void FillDevice(const DeviceContext& dc, RECT r, COLORREF color) {
  Canvas* t = dc.Target();
  RECT clip = dc.EffectiveClip();
  if (t && IntersectRect(&r, &r, &clip)) t->Fill(r, color);
}

void PlotDevice(const DeviceContext& dc, int x, int y, COLORREF color, const RECT& clip) {
  if (x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom)
    dc.Target()->Row(y)[x] = PixelFromColor(color);
}

// Ternary raster operation on every bit of a pixel: index bit 2 pattern, 1 source, 0 destination.
Pixel Rop3(BYTE code, Pixel p, Pixel s, Pixel d) {
  Pixel r = 0;
  for (int i = 0; i < 8; ++i) {
    if (!((code >> i) & 1)) continue;
    r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
  }
  return 0xFF000000u | (r & 0x00FFFFFFu);
}

}  // namespace

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  DeviceContext* dc = detail::FindDC(hdc);
  COLORREF color;
  if (!dc || !rect || !BrushColor(*dc, brush, &color)) return 0;
  FillDevice(*dc, dc->ToDevice(*rect), color);
  dc->Touched();
  return 1;
}

int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  DeviceContext* dc = detail::FindDC(hdc);
  COLORREF color;
  if (!dc || !rect || !BrushColor(*dc, brush, &color)) return 0;
  RECT r = dc->ToDevice(*rect);
  if (IsRectEmpty(&r)) return 1;
  FillDevice(*dc, RECT{r.left, r.top, r.right, r.top + 1}, color);
  FillDevice(*dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, color);
  FillDevice(*dc, RECT{r.left, r.top, r.left + 1, r.bottom}, color);
  FillDevice(*dc, RECT{r.right - 1, r.top, r.right, r.bottom}, color);
  dc->Touched();
  return 1;
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
  DeviceContext* dc = detail::FindDC(hdc);
  if (!dc) return FALSE;
  RECT r = dc->ToDevice(RECT{left, top, right, bottom});
  detail::GdiObject* pen = detail::FindGdi(dc->pen, detail::GdiKind::Pen);
  bool outline = pen && pen->style != PS_NULL;
  COLORREF fill;
  if (BrushColor(*dc, static_cast<HBRUSH>(dc->brush), &fill)) {
    RECT inner = outline ? RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}
                         : RECT{r.left, r.top, r.right - 1, r.bottom - 1};
    FillDevice(*dc, inner, fill);
  }
  if (outline) {
    COLORREF c = dc->Resolve(pen->color);
    int w = std::max(1, pen->width);
    FillDevice(*dc, RECT{r.left, r.top, r.right, r.top + w}, c);
    FillDevice(*dc, RECT{r.left, r.bottom - w, r.right, r.bottom}, c);
    FillDevice(*dc, RECT{r.left, r.top, r.left + w, r.bottom}, c);
    FillDevice(*dc, RECT{r.right - w, r.top, r.right, r.bottom}, c);
  }
  dc->Touched();
  return TRUE;
}

BOOL MoveToEx(HDC hdc, int x, int y, POINT* old) {
  DeviceContext* dc = detail::FindDC(hdc);
  if (!dc) return FALSE;
  if (old) *old = dc->penPos;
  dc->penPos = POINT{x, y};
  return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y) {
  DeviceContext* dc = detail::FindDC(hdc);
  if (!dc) return FALSE;
  POINT a = dc->ToDevice(dc->penPos.x, dc->penPos.y), b = dc->ToDevice(x, y);
  dc->penPos = POINT{x, y};
  detail::GdiObject* pen = detail::FindGdi(dc->pen, detail::GdiKind::Pen);
  Canvas* t = dc->Target();
  if (!pen || pen->style == PS_NULL || !t) return TRUE;
  COLORREF c = dc->Resolve(pen->color);
  RECT clip = dc->EffectiveClip();
  int w = std::max(1, pen->width);
  int lo = (w - 1) / 2;  // the dot at p covers p - lo to p - lo + w
  long long dx = std::abs(static_cast<long long>(b.x) - a.x),
            dy = -std::abs(static_cast<long long>(b.y) - a.y);
  int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
  long long err = dx + dy, step = 0;
  // Pixels before a straight run enters the clip are skipped (its error term never changes).
  auto entry = [&](int p, int s, int low, int high) {
    return std::max(0LL, s > 0 ? static_cast<long long>(low) + lo - w + 1 - p
                               : static_cast<long long>(p) - (high + lo - 1));
  };
  if (dy == 0) {
    long long n = std::min(entry(a.x, sx, clip.left, clip.right), dx);
    a.x += static_cast<int>(sx * n);
    step += n;
  } else if (dx == 0) {
    long long n = std::min(entry(a.y, sy, clip.top, clip.bottom), -dy);
    a.y += static_cast<int>(sy * n);
    step += n;
  }
  // Every step moves the same way, so once past the clip on one axis nothing more shows.
  auto gone = [&](int p, int s, int low, int high) {
    return s > 0 ? p - lo >= high : p - lo + w <= low;
  };
  RECT damage{};
  while ((a.x != b.x || a.y != b.y) && !gone(a.x, sx, clip.left, clip.right) &&
         !gone(a.y, sy, clip.top, clip.bottom)) {
    bool on = pen->style == PS_SOLID || (pen->style == PS_DOT ? step % 2 == 0 : step % 9 < 6);
    if (on) {
      RECT dot{a.x - lo, a.y - lo, a.x - lo + w, a.y - lo + w};
      for (int py = dot.top; py < dot.bottom; ++py)
        for (int px = dot.left; px < dot.right; ++px) PlotDevice(*dc, px, py, c, clip);
      UnionRect(&damage, &damage, &dot);
    }
    ++step;
    long long e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      a.x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      a.y += sy;
    }
  }
  t->AddDamage(damage);
  dc->Touched();
  return TRUE;
}

BOOL DrawFocusRect(HDC hdc, const RECT* rect) {
  DeviceContext* dc = detail::FindDC(hdc);
  if (!dc || !rect || !dc->Target()) return FALSE;
  RECT r = dc->ToDevice(*rect);
  RECT clip = dc->EffectiveClip();
  Canvas* t = dc->Target();
  auto flip = [&](int x, int y) {
    if (x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom)
      t->Row(y)[x] ^= 0x00FFFFFFu;
  };
  // Dots every second pixel from the corner; only those inside the clip are walked.
  auto first = [](int from, int low) { return from + std::max(0, (low - from) / 2 * 2); };
  for (int x = first(r.left, clip.left); x < std::min(r.right, clip.right); x += 2) {
    flip(x, r.top);
    if (r.bottom - 1 > r.top) flip(x, r.bottom - 1);
  }
  for (int y = first(r.top + 2, clip.top); y < std::min(r.bottom - 1, clip.bottom); y += 2) {
    flip(r.left, y);
    if (r.right - 1 > r.left) flip(r.right - 1, y);
  }
  t->AddDamage(r);
  dc->Touched();
  return TRUE;
}

BOOL InvertRect(HDC hdc, const RECT* rect) {
  DeviceContext* dc = detail::FindDC(hdc);
  if (!dc || !rect || !dc->Target()) return FALSE;
  RECT r = dc->ToDevice(*rect), clip = dc->EffectiveClip();
  if (IntersectRect(&r, &r, &clip)) dc->Target()->Invert(r);
  dc->Touched();
  return TRUE;
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color) {
  DeviceContext* dc = detail::FindDC(hdc);
  if (!dc || !dc->Target()) return CLR_INVALID;
  POINT p = dc->ToDevice(x, y);
  RECT clip = dc->EffectiveClip();
  if (!PtInRect(&clip, p)) return CLR_INVALID;
  COLORREF c = dc->Resolve(color);
  dc->Target()->SetPixel(p.x, p.y, c);
  dc->Touched();
  return c;
}

COLORREF GetPixel(HDC hdc, int x, int y) {
  DeviceContext* dc = detail::FindDC(hdc);
  if (!dc || !dc->Target()) return CLR_INVALID;
  POINT p = dc->ToDevice(x, y);
  return dc->Target()->GetPixel(p.x, p.y);
}

BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop) {
  DeviceContext* d = detail::FindDC(dst);
  if (!d || !d->Target()) return FALSE;
  BYTE code = static_cast<BYTE>((rop >> 16) & 0xFF);
  bool usesSource = ((code >> 2) & 0x33) != (code & 0x33);
  DeviceContext* s = usesSource ? detail::FindDC(src) : nullptr;
  if (usesSource && (!s || !s->Target())) return FALSE;
  Canvas* to = d->Target();
  Canvas* from = s ? s->Target() : nullptr;
  // Source and destination on one canvas may overlap: read from a copy.
  MemoryCanvas copy;
  if (from && from == to) {
    copy = MemoryCanvas(from->Width(), from->Height(), from->Monochrome());
    for (int y = 0; y < from->Height(); ++y)
      std::copy(from->Row(y), from->Row(y) + from->Width(), copy.Row(y));
    from = &copy;
  }
  POINT origin = d->ToDevice(x, y);
  int w = d->ScaleX(width), h = d->ScaleY(height);
  POINT sOrigin = s ? s->ToDevice(srcX, srcY) : POINT{};
  COLORREF brush = 0;
  BrushColor(*d, static_cast<HBRUSH>(d->brush), &brush);
  Pixel pattern = PixelFromColor(brush);
  // Source conversions between monochrome and colour.
  Pixel srcBk = s ? PixelFromColor(s->Resolve(s->bkColor)) : 0;
  Pixel dstBk = PixelFromColor(d->Resolve(d->bkColor)),
        dstText = PixelFromColor(d->Resolve(d->textColor));
  bool monoToColor = from && from->Monochrome() && !to->Monochrome();
  bool colorToMono = from && !from->Monochrome() && to->Monochrome();
  RECT clip = d->EffectiveClip();
  RECT target{origin.x, origin.y, origin.x + w, origin.y + h};
  if (!IntersectRect(&target, &target, &clip)) return TRUE;
  for (int ty = target.top; ty < target.bottom; ++ty) {
    int sy = sOrigin.y + (ty - origin.y);
    Pixel* drow = to->Row(ty);
    const Pixel* srow = (from && sy >= 0 && sy < from->Height()) ? from->Row(sy) : nullptr;
    for (int tx = target.left; tx < target.right; ++tx) {
      Pixel sp = 0xFFFFFFFFu;
      if (from) {
        int sx = sOrigin.x + (tx - origin.x);
        if (!srow || sx < 0 || sx >= from->Width()) continue;  // outside the source: left alone
        sp = srow[sx];
        if (monoToColor)
          sp = (sp & 0x00FFFFFFu) ? dstBk : dstText;
        else if (colorToMono)
          sp = ((sp & 0x00FFFFFFu) == (srcBk & 0x00FFFFFFu)) ? 0xFFFFFFFFu : 0xFF000000u;
      }
      drow[tx] = Rop3(code, pattern, sp, drow[tx]);
    }
  }
  to->AddDamage(target);
  d->Touched();
  return TRUE;
}

BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop) {
  return BitBlt(hdc, x, y, width, height, nullptr, 0, 0, rop);
}

}  // namespace win
