#include "platform/win/gdi/DeviceContext.h"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/win/gdi/GdiObjects.h"
#include "platform/win/window/RectFunctions.h"
#include "platform/win/window/WindowObject.h"

namespace win {

namespace {

std::map<std::uintptr_t, std::unique_ptr<detail::DeviceContext>>& Contexts() {
  static std::map<std::uintptr_t, std::unique_ptr<detail::DeviceContext>> dcs;
  return dcs;
}

std::uintptr_t g_nextDc = 0x200000;

HBITMAP DefaultBitmap() {
  static HBITMAP bitmap = [] {
    HBITMAP b = CreateBitmap(1, 1, 1, 1, nullptr);
    detail::FindGdi(b)->stock = true;
    return b;
  }();
  return bitmap;
}

void Retain(HGDIOBJ o) {
  if (detail::GdiObject* g = detail::FindGdi(o)) ++g->selected;
}
void Release(HGDIOBJ o) {
  if (detail::GdiObject* g = detail::FindGdi(o)) --g->selected;
}

HDC NewDC(std::unique_ptr<detail::DeviceContext> dc) {
  std::uintptr_t id = g_nextDc;
  g_nextDc += 4;
  dc->handle = HandleFromValue<HDC>(id);
  dc->pen = GetStockObject(BLACK_PEN);
  dc->brush = GetStockObject(WHITE_BRUSH);
  dc->font = GetStockObject(SYSTEM_FONT);
  dc->palette = GetStockObject(DEFAULT_PALETTE);
  Retain(dc->pen);
  Retain(dc->brush);
  Retain(dc->font);
  Retain(dc->palette);
  Retain(dc->bitmap);
  HDC h = dc->handle;
  Contexts()[id] = std::move(dc);
  return h;
}

long long FloorDiv(long long a, long long b) {
  long long q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// Mapped coordinates stay far inside int, so the drawing arithmetic on them cannot overflow
// (any canvas is much smaller).
int MapCoordinate(int v, int fromOrg, int toOrg, int num, int den) {
  constexpr long long kFar = 1LL << 29;
  return static_cast<int>(
      std::clamp(FloorDiv((static_cast<long long>(v) - fromOrg) * num, den) + toOrg, -kFar, kFar));
}

}  // namespace

namespace detail {

Canvas* DeviceContext::Target() const {
  if (printJob) return printTarget;
  if (memory) {
    GdiObject* b = FindGdi(bitmap, GdiKind::Bitmap);
    return b ? b->canvas.get() : nullptr;
  }
  WindowObject* w = Find(window);
  return w ? &w->image : nullptr;
}

POINT DeviceContext::ToDevice(int x, int y) const {
  // MM_TEXT keeps both extents at one to one.
  return POINT{MapCoordinate(x, windowOrg.x, viewportOrg.x, viewportExt.cx, windowExt.cx),
               MapCoordinate(y, windowOrg.y, viewportOrg.y, viewportExt.cy, windowExt.cy)};
}

RECT DeviceContext::ToDevice(const RECT& r) const {
  POINT a = ToDevice(r.left, r.top), b = ToDevice(r.right, r.bottom);
  return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

int DeviceContext::ScaleX(int dx) const {
  return MapCoordinate(dx, 0, 0, viewportExt.cx, windowExt.cx);
}

int DeviceContext::ScaleY(int dy) const {
  return MapCoordinate(dy, 0, 0, viewportExt.cy, windowExt.cy);
}

COLORREF DeviceContext::Resolve(COLORREF color) const {
  if ((color & 0xFF000000u) == 0x01000000u) {
    GdiObject* p = FindGdi(palette, GdiKind::Palette);
    std::size_t i = color & 0xFFFF;
    if (!p || p->entries.empty()) return 0;
    if (i >= p->entries.size()) i = 0;
    const PaletteEntryData& e = p->entries[i];
    color = RGB(e.red, e.green, e.blue);
  }
  color &= 0x00FFFFFFu;
  Canvas* t = Target();
  if (t && t->Monochrome()) {
    int lum = GetRValue(color) * 30 + GetGValue(color) * 59 + GetBValue(color) * 11;
    return lum >= 12750 ? RGB(255, 255, 255) : RGB(0, 0, 0);
  }
  return color;
}

RECT DeviceContext::EffectiveClip() const {
  Canvas* t = Target();
  if (!t) return RECT{};
  RECT bounds = t->Bounds();
  RECT c;
  if (memory && !clipped) return bounds;
  IntersectRect(&c, &clip, &bounds);
  return c;
}

void DeviceContext::Touched() const {
  if (!memory) ReportImageChanged(window);
}

DeviceContext* FindDC(HDC hdc) {
  auto it = Contexts().find(HandleValue(hdc));
  return it == Contexts().end() ? nullptr : it->second.get();
}

HDC OpenWindowDC(HWND hwnd, const RECT& clip) {
  auto dc = std::make_unique<DeviceContext>();
  dc->window = hwnd;
  dc->clip = clip;
  return NewDC(std::move(dc));
}

HDC OpenPrinterDC(std::shared_ptr<void> job, Canvas* page, int dpi, POINT offset) {
  auto dc = std::make_unique<DeviceContext>();
  dc->memory = true;  // drawn in memory, clipped to the page
  dc->bitmap = DefaultBitmap();
  dc->printJob = std::move(job);
  dc->printTarget = page;
  dc->dpi = dpi;
  dc->printOffset = offset;
  return NewDC(std::move(dc));
}

void CloseDC(HDC hdc) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc) return;
  dc->Touched();
  // States saved and never restored hold their objects too.
  for (const DcState& s : dc->saved)
    for (HGDIOBJ o : {s.pen, s.brush, s.font, s.palette, s.bitmap}) Release(o);
  for (HGDIOBJ o : {dc->pen, dc->brush, dc->font, dc->palette, dc->bitmap}) Release(o);
  Contexts().erase(HandleValue(hdc));
}

}  // namespace detail

HDC CreateCompatibleDC(HDC) {
  auto dc = std::make_unique<detail::DeviceContext>();
  dc->memory = true;
  dc->bitmap = DefaultBitmap();
  return NewDC(std::move(dc));
}

BOOL DeleteDC(HDC hdc) {
  detail::DeviceContext* dc = detail::FindDC(hdc);
  if (!dc || (!dc->memory && !dc->printJob)) return FALSE;
  detail::CloseDC(hdc);
  return TRUE;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
  detail::DeviceContext* dc = detail::FindDC(hdc);
  detail::GdiObject* o = detail::FindGdi(object);
  if (!dc || !o) return nullptr;
  HGDIOBJ* slot = nullptr;
  switch (o->kind) {
    case detail::GdiKind::Pen:
      slot = &dc->pen;
      break;
    case detail::GdiKind::Brush:
      slot = &dc->brush;
      break;
    case detail::GdiKind::Font:
      slot = &dc->font;
      break;
    case detail::GdiKind::Bitmap:
      // A bitmap goes into one memory DC at a time.
      if (!dc->memory || (o->selected > 0 && dc->bitmap != object)) return nullptr;
      slot = &dc->bitmap;
      break;
    case detail::GdiKind::Palette:
      return nullptr;  // SelectPalette
  }
  HGDIOBJ old = *slot;
  if (old == object) return old;
  Release(old);
  *slot = object;
  Retain(object);
  return old;
}

COLORREF SetTextColor(HDC hdc, COLORREF color) {
  detail::DeviceContext* dc = detail::FindDC(hdc);
  if (!dc) return CLR_INVALID;
  std::swap(dc->textColor, color);
  return color;
}

COLORREF GetTextColor(HDC hdc) {
  detail::DeviceContext* dc = detail::FindDC(hdc);
  return dc ? dc->textColor : CLR_INVALID;
}

COLORREF SetBkColor(HDC hdc, COLORREF color) {
  detail::DeviceContext* dc = detail::FindDC(hdc);
  if (!dc) return CLR_INVALID;
  std::swap(dc->bkColor, color);
  return color;
}

COLORREF GetBkColor(HDC hdc) {
  detail::DeviceContext* dc = detail::FindDC(hdc);
  return dc ? dc->bkColor : CLR_INVALID;
}

int SetBkMode(HDC hdc, int mode) {
  detail::DeviceContext* dc = detail::FindDC(hdc);
  if (!dc || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  std::swap(dc->bkMode, mode);
  return mode;
}

int GetBkMode(HDC hdc) {
  detail::DeviceContext* dc = detail::FindDC(hdc);
  return dc ? dc->bkMode : 0;
}

int SaveDC(HDC hdc) {
  detail::DeviceContext* dc = detail::FindDC(hdc);
  if (!dc) return 0;
  for (HGDIOBJ o : {dc->pen, dc->brush, dc->font, dc->palette, dc->bitmap}) Retain(o);
  dc->saved.push_back(detail::DcState{dc->pen, dc->brush, dc->font, dc->palette, dc->bitmap,
                                      dc->textColor, dc->bkColor, dc->bkMode, dc->mapMode,
                                      dc->windowOrg, dc->viewportOrg, dc->penPos, dc->windowExt,
                                      dc->viewportExt, dc->clip, dc->clipped});
  return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC hdc, int saved) {
  detail::DeviceContext* dc = detail::FindDC(hdc);
  if (!dc || dc->saved.empty()) return FALSE;
  int level = saved < 0 ? static_cast<int>(dc->saved.size()) + saved + 1 : saved;
  if (level < 1 || level > static_cast<int>(dc->saved.size())) return FALSE;
  while (static_cast<int>(dc->saved.size()) > level) {
    for (HGDIOBJ o : {dc->saved.back().pen, dc->saved.back().brush, dc->saved.back().font,
                      dc->saved.back().palette, dc->saved.back().bitmap})
      Release(o);
    dc->saved.pop_back();
  }
  detail::DcState s = dc->saved.back();
  dc->saved.pop_back();
  for (HGDIOBJ o : {dc->pen, dc->brush, dc->font, dc->palette, dc->bitmap}) Release(o);
  // The saved state's references move back into the DC.
  dc->pen = s.pen;
  dc->brush = s.brush;
  dc->font = s.font;
  dc->palette = s.palette;
  dc->bitmap = s.bitmap;
  dc->textColor = s.textColor;
  dc->bkColor = s.bkColor;
  dc->bkMode = s.bkMode;
  dc->mapMode = s.mapMode;
  dc->windowOrg = s.windowOrg;
  dc->viewportOrg = s.viewportOrg;
  dc->penPos = s.penPos;
  dc->windowExt = s.windowExt;
  dc->viewportExt = s.viewportExt;
  dc->clip = s.clip;
  dc->clipped = s.clipped;
  return TRUE;
}

int GetClipBox(HDC hdc, RECT* rect) {
  detail::DeviceContext* dc = detail::FindDC(hdc);
  if (!dc || !rect) return 0;
  RECT c = dc->EffectiveClip();
  POINT a{c.left, c.top}, b{c.right, c.bottom};
  DPtoLP(hdc, &a, 1);
  DPtoLP(hdc, &b, 1);
  *rect = RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  return IsRectEmpty(rect) ? NULLREGION : SIMPLEREGION;
}

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
  detail::DeviceContext* dc = detail::FindDC(hdc);
  if (!dc) return 0;
  RECT r = dc->ToDevice(RECT{left, top, right, bottom});
  RECT current = dc->EffectiveClip();
  IntersectRect(&dc->clip, &current, &r);
  dc->clipped = true;
  return IsRectEmpty(&dc->clip) ? NULLREGION : SIMPLEREGION;
}

int SetMapMode(HDC hdc, int mode) {
  detail::DeviceContext* dc = detail::FindDC(hdc);
  if (!dc || (mode != MM_TEXT && mode != MM_ANISOTROPIC && mode != MM_ISOTROPIC)) return 0;
  // MM_TEXT is one to one, and a later scaling mode starts from there.
  if (mode == MM_TEXT) dc->windowExt = dc->viewportExt = SIZE{1, 1};
  std::swap(dc->mapMode, mode);
  return mode;
}

int GetMapMode(HDC hdc) {
  detail::DeviceContext* dc = detail::FindDC(hdc);
  return dc ? dc->mapMode : 0;
}

BOOL SetWindowOrgEx(HDC hdc, int x, int y, POINT* old) {
  detail::DeviceContext* dc = detail::FindDC(hdc);
  if (!dc) return FALSE;
  if (old) *old = dc->windowOrg;
  dc->windowOrg = POINT{x, y};
  return TRUE;
}

BOOL SetViewportOrgEx(HDC hdc, int x, int y, POINT* old) {
  detail::DeviceContext* dc = detail::FindDC(hdc);
  if (!dc) return FALSE;
  if (old) *old = dc->viewportOrg;
  dc->viewportOrg = POINT{x, y};
  return TRUE;
}

BOOL SetWindowExtEx(HDC hdc, int x, int y, SIZE* old) {
  detail::DeviceContext* dc = detail::FindDC(hdc);
  if (!dc || x == 0 || y == 0) return FALSE;
  if (old) *old = dc->windowExt;
  if (dc->mapMode != MM_TEXT) dc->windowExt = SIZE{x, y};
  return TRUE;
}

BOOL SetViewportExtEx(HDC hdc, int x, int y, SIZE* old) {
  detail::DeviceContext* dc = detail::FindDC(hdc);
  if (!dc || x == 0 || y == 0) return FALSE;
  if (old) *old = dc->viewportExt;
  if (dc->mapMode != MM_TEXT) dc->viewportExt = SIZE{x, y};
  return TRUE;
}

BOOL GetWindowOrgEx(HDC hdc, POINT* point) {
  detail::DeviceContext* dc = detail::FindDC(hdc);
  if (!dc || !point) return FALSE;
  *point = dc->windowOrg;
  return TRUE;
}

BOOL GetViewportOrgEx(HDC hdc, POINT* point) {
  detail::DeviceContext* dc = detail::FindDC(hdc);
  if (!dc || !point) return FALSE;
  *point = dc->viewportOrg;
  return TRUE;
}

BOOL LPtoDP(HDC hdc, POINT* points, int count) {
  detail::DeviceContext* dc = detail::FindDC(hdc);
  if (!dc || !points) return FALSE;
  for (int i = 0; i < count; ++i) points[i] = dc->ToDevice(points[i].x, points[i].y);
  return TRUE;
}

BOOL DPtoLP(HDC hdc, POINT* points, int count) {
  detail::DeviceContext* dc = detail::FindDC(hdc);
  if (!dc || !points) return FALSE;
  for (int i = 0; i < count; ++i) {
    POINT& p = points[i];
    p = POINT{MapCoordinate(p.x, dc->viewportOrg.x, dc->windowOrg.x, dc->windowExt.cx,
                            dc->viewportExt.cx),
              MapCoordinate(p.y, dc->viewportOrg.y, dc->windowOrg.y, dc->windowExt.cy,
                            dc->viewportExt.cy)};
  }
  return TRUE;
}

int GetDeviceCaps(HDC hdc, int index) {
  detail::DeviceContext* dc = detail::FindDC(hdc);
  if (!dc) return 0;
  Canvas* t = dc->Target();
  switch (index) {
    case HORZRES:
      return t ? t->Width() : 0;
    case VERTRES:
      return t ? t->Height() : 0;
    case BITSPIXEL:
      return t && t->Monochrome() ? 1 : 24;
    case PLANES:
      return 1;
    case NUMCOLORS:
      return -1;
    case LOGPIXELSX:
    case LOGPIXELSY:
      return dc->dpi;
    case PHYSICALOFFSETX:
      return dc->printOffset.x;
    case PHYSICALOFFSETY:
      return dc->printOffset.y;
    case PHYSICALWIDTH:
      return t ? t->Width() + 2 * dc->printOffset.x : 0;
    case PHYSICALHEIGHT:
      return t ? t->Height() + 2 * dc->printOffset.y : 0;
    case SIZEPALETTE:
      return 0;
    default:
      return 0;
  }
}

}  // namespace win
