#include "platform/win/gdi/Text.h"

#include <algorithm>
#include <cstring>

#include "platform/win/gdi/DeviceContext.h"
#include "platform/win/gdi/FontEngine.h"
#include "platform/win/gdi/GdiObjects.h"
#include "platform/win/window/RectFunctions.h"

namespace win {

namespace {

using detail::DeviceContext;

FontFace* SelectedFace(const DeviceContext& dc) {
  detail::GdiObject* font = detail::FindGdi(dc.font, detail::GdiKind::Font);
  return font ? detail::FaceOf(*font) : nullptr;
}

Pixel Blend(Pixel under, Pixel over, int coverage) {
  if (coverage >= 255) return over;
  auto mix = [&](int shift) {
    int a = (under >> shift) & 0xFF, b = (over >> shift) & 0xFF;
    return static_cast<Pixel>((a * (255 - coverage) + b * coverage) / 255) << shift;
  };
  return 0xFF000000u | mix(16) | mix(8) | mix(0);
}

// Draws the bytes with their cells' top-left corner at device (x, y); answers the width drawn.
int DrawRun(const DeviceContext& dc, FontFace& face, int x, int y, const char* text, int count,
            const INT* widths, const RECT& clip) {
  Canvas* t = dc.Target();
  const TEXTMETRICA& tm = face.Metrics();
  Pixel fg = PixelFromColor(dc.Resolve(dc.textColor));
  COLORREF bk = dc.Resolve(dc.bkColor);
  TextRun run;
  run.x = x;
  run.y = y;
  run.metrics = tm;
  run.color = dc.Resolve(dc.textColor);
  run.bytes.assign(text, static_cast<std::size_t>(count));
  run.clip = clip;
  for (int i = 0; i < count; ++i)
    run.advances.push_back(widths ? dc.ScaleX(widths[i])
                                  : face.Advance(static_cast<unsigned char>(text[i])));
  if (detail::GdiObject* font = detail::FindGdi(dc.font, detail::GdiKind::Font))
    run.font = font->logFont;
  const bool asText = count > 0 && t->TakeText(run);
  int start = x;
  for (int i = 0; i < count; ++i) {
    auto byte = static_cast<unsigned char>(text[i]);
    int advance = run.advances[static_cast<std::size_t>(i)];
    RECT cell{x, y, x + advance, y + tm.tmHeight};
    RECT visible;
    if (IntersectRect(&visible, &cell, &clip)) {
      if (dc.bkMode == OPAQUE) t->Fill(visible, bk);
      if (asText) {
        t->AddDamage(visible);
        x += advance;
        continue;
      }
      const GlyphImage& g = face.Glyph(byte);
      int gy0 = std::max(visible.top, y), gy1 = std::min(visible.bottom, y + g.height);
      int gx0 = std::max(visible.left, x), gx1 = std::min(visible.right, x + g.width);
      for (int py = gy0; py < gy1; ++py) {
        Pixel* row = t->Row(py);
        const std::uint8_t* cov = g.coverage.data() + static_cast<std::size_t>(py - y) * g.width;
        for (int px = gx0; px < gx1; ++px) {
          int c = cov[px - x];
          if (c) row[px] = Blend(row[px], fg, c);
        }
      }
      if (tm.tmUnderlined || tm.tmStruckOut) {
        int line = tm.tmUnderlined ? y + tm.tmAscent + 1 : y + tm.tmAscent * 2 / 3;
        RECT bar{visible.left, line, visible.right, line + 1};
        if (IntersectRect(&bar, &bar, &visible)) t->Fill(bar, dc.Resolve(dc.textColor));
      }
      t->AddDamage(visible);
    }
    x += advance;
  }
  return x - start;
}

}  // namespace

BOOL ExtTextOutA(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count,
                 const INT* widths) {
  DeviceContext* dc = detail::FindDC(hdc);
  if (!dc || !dc->Target()) return FALSE;
  FontFace* face = SelectedFace(*dc);
  if (!face) return FALSE;
  RECT clip = dc->EffectiveClip();
  if (rect) {
    RECT r = dc->ToDevice(*rect);
    if (options & ETO_OPAQUE) {
      RECT fill;
      if (IntersectRect(&fill, &r, &clip)) dc->Target()->Fill(fill, dc->Resolve(dc->bkColor));
    }
    if (options & ETO_CLIPPED) IntersectRect(&clip, &clip, &r);
  }
  POINT p = dc->ToDevice(x, y);
  if (text && count > 0) DrawRun(*dc, *face, p.x, p.y, text, static_cast<int>(count), widths, clip);
  dc->Touched();
  return TRUE;
}

BOOL TextOutA(HDC hdc, int x, int y, LPCSTR text, int count) {
  if (count < 0) return FALSE;
  return ExtTextOutA(hdc, x, y, 0, nullptr, text, static_cast<UINT>(count), nullptr);
}

LONG TabbedTextOutA(HDC hdc, int x, int y, LPCSTR text, int count, int tabCount,
                    const INT* tabStops, int tabOrigin) {
  DeviceContext* dc = detail::FindDC(hdc);
  if (!dc || !dc->Target() || !text || count < 0) return 0;
  FontFace* face = SelectedFace(*dc);
  if (!face) return 0;
  const TEXTMETRICA& tm = face->Metrics();
  int interval = tabCount == 1 && tabStops && tabStops[0] > 0 ? tabStops[0] : tm.tmAveCharWidth * 8;
  auto nextStop = [&](int pos) {
    int rel = pos - tabOrigin;
    if (tabCount > 1 && tabStops) {
      for (int i = 0; i < tabCount; ++i)
        if (tabStops[i] > rel) return tabOrigin + tabStops[i];
    }
    if (interval <= 0) return pos;
    return tabOrigin + (rel / interval + 1) * interval;
  };
  RECT clip = dc->EffectiveClip();
  int pos = x;
  int start = 0;
  for (int i = 0; i <= count; ++i) {
    if (i < count && text[i] != '\t') continue;
    POINT p = dc->ToDevice(pos, y);
    pos += DrawRun(*dc, *face, p.x, p.y, text + start, i - start, nullptr, clip);
    if (i < count) {
      int stop = nextStop(pos);
      if (dc->bkMode == OPAQUE) {
        RECT gap = dc->ToDevice(RECT{pos, y, stop, y + tm.tmHeight});
        if (IntersectRect(&gap, &gap, &clip)) dc->Target()->Fill(gap, dc->Resolve(dc->bkColor));
      }
      pos = stop;
    }
    start = i + 1;
  }
  dc->Touched();
  return static_cast<LONG>(MAKELONG(static_cast<WORD>(pos - x), static_cast<WORD>(tm.tmHeight)));
}

BOOL GetTextMetricsA(HDC hdc, TEXTMETRICA* metrics) {
  DeviceContext* dc = detail::FindDC(hdc);
  if (!dc || !metrics) return FALSE;
  FontFace* face = SelectedFace(*dc);
  if (!face) return FALSE;
  *metrics = face->Metrics();
  return TRUE;
}

BOOL GetTextExtentPoint32A(HDC hdc, LPCSTR text, int count, SIZE* size) {
  DeviceContext* dc = detail::FindDC(hdc);
  if (!dc || !size || count < 0 || (!text && count > 0)) return FALSE;
  FontFace* face = SelectedFace(*dc);
  if (!face) return FALSE;
  int width = 0;
  for (int i = 0; i < count; ++i) width += face->Advance(static_cast<unsigned char>(text[i]));
  *size = SIZE{width, face->Metrics().tmHeight};
  return TRUE;
}

}  // namespace win
