#include "platform/win/gdi/GdiObjects.h"

#include <strings.h>
#include <algorithm>
#include <cstring>
#include <map>

#include "platform/win/gdi/DeviceContext.h"
#include "platform/win/gdi/FontEngine.h"
#include "platform/win/window/SystemMetrics.h"

namespace win {

namespace {

std::map<std::uintptr_t, std::unique_ptr<detail::GdiObject>>& Objects() {
  static std::map<std::uintptr_t, std::unique_ptr<detail::GdiObject>> objects;
  return objects;
}

std::uintptr_t g_nextGdi = 0x100000;
BitmapResourceLoader g_bitmapLoader = nullptr;

std::unique_ptr<detail::GdiObject> Make(detail::GdiKind kind) {
  auto o = std::make_unique<detail::GdiObject>();
  o->kind = kind;
  return o;
}

HGDIOBJ MakeStockObject(int index) {
  using detail::GdiKind;
  std::unique_ptr<detail::GdiObject> o;
  auto brush = [&](COLORREF c, bool hollow) {
    o = Make(GdiKind::Brush);
    o->color = c;
    o->hollow = hollow;
  };
  auto pen = [&](COLORREF c, int style) {
    o = Make(GdiKind::Pen);
    o->color = c;
    o->style = style;
    o->width = 1;
  };
  auto font = [&](const char* face, LONG height, BYTE pitch) {
    o = Make(GdiKind::Font);
    std::strncpy(o->logFont.lfFaceName, face, LF_FACESIZE - 1);
    o->logFont.lfHeight = height;
    o->logFont.lfWeight = FW_NORMAL;
    o->logFont.lfPitchAndFamily = pitch;
  };
  switch (index) {
    case WHITE_BRUSH:
      brush(RGB(255, 255, 255), false);
      break;
    case LTGRAY_BRUSH:
      brush(RGB(192, 192, 192), false);
      break;
    case GRAY_BRUSH:
      brush(RGB(128, 128, 128), false);
      break;
    case DKGRAY_BRUSH:
      brush(RGB(64, 64, 64), false);
      break;
    case BLACK_BRUSH:
      brush(RGB(0, 0, 0), false);
      break;
    case NULL_BRUSH:
      brush(0, true);
      break;
    case WHITE_PEN:
      pen(RGB(255, 255, 255), PS_SOLID);
      break;
    case BLACK_PEN:
      pen(RGB(0, 0, 0), PS_SOLID);
      break;
    case NULL_PEN:
      pen(0, PS_NULL);
      break;
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case SYSTEM_FIXED_FONT:
      font("Courier", 16, FIXED_PITCH | FF_MODERN);
      break;
    case ANSI_VAR_FONT:
    case DEFAULT_GUI_FONT:
      font("Helv", 13, VARIABLE_PITCH | FF_SWISS);
      break;
    case SYSTEM_FONT:
      font("System", 16, VARIABLE_PITCH | FF_SWISS);
      break;
    case DEFAULT_PALETTE: {
      o = Make(GdiKind::Palette);
      static const BYTE colors[16][3] = {
          {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
          {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
          {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
          {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
      for (auto& c : colors) o->entries.push_back({c[0], c[1], c[2], 0});
      break;
    }
    default:
      return nullptr;
  }
  o->stock = true;
  return detail::AddGdi(std::move(o));
}

}  // namespace

namespace detail {

GdiObject* FindGdi(HGDIOBJ handle) {
  auto it = Objects().find(HandleValue(handle));
  return it == Objects().end() ? nullptr : it->second.get();
}

GdiObject* FindGdi(HGDIOBJ handle, GdiKind kind) {
  GdiObject* o = FindGdi(handle);
  return o && o->kind == kind ? o : nullptr;
}

HGDIOBJ AddGdi(std::unique_ptr<GdiObject> object) {
  std::uintptr_t id = g_nextGdi;
  g_nextGdi += 4;
  Objects()[id] = std::move(object);
  return HandleFromValue<HGDIOBJ>(id);
}

bool SystemColorOfBrushValue(HBRUSH brush, COLORREF* color) {
  std::uintptr_t v = HandleValue(brush);
  if (v == 0 || v > 32) return false;
  *color = GetSysColor(static_cast<int>(v - 1));
  return true;
}

HBRUSH SystemColorBrush(int index) {
  static std::map<int, HBRUSH> brushes;
  auto it = brushes.find(index);
  if (it != brushes.end()) return it->second;
  auto o = Make(GdiKind::Brush);
  o->color = GetSysColor(index);
  o->stock = true;
  HBRUSH b = static_cast<HBRUSH>(AddGdi(std::move(o)));
  brushes[index] = b;
  return b;
}

FontFace* FaceOf(GdiObject& font) {
  if (!font.face) font.face = GetFontEngine().Open(font.logFont);
  return font.face.get();
}

void ForgetFontFaces() {
  for (auto& [id, o] : Objects()) o->face.reset();
}

}  // namespace detail

bool WantsFixedPitch(const LOGFONTA& font) {
  if ((font.lfPitchAndFamily & 0x03) == FIXED_PITCH || (font.lfPitchAndFamily & 0xF0) == FF_MODERN)
    return true;
  static const char* fixedFaces[] = {"Courier", "Courier New", "Fixedsys", "Terminal",
                                     "Lucida Console"};
  for (const char* f : fixedFaces)
    if (strcasecmp(font.lfFaceName, f) == 0) return true;
  return false;
}

HPEN CreatePen(int style, int width, COLORREF color) {
  auto o = Make(detail::GdiKind::Pen);
  o->style = style;
  o->width = std::max(1, width);
  o->color = color;
  return static_cast<HPEN>(detail::AddGdi(std::move(o)));
}

HBRUSH CreateSolidBrush(COLORREF color) {
  auto o = Make(detail::GdiKind::Brush);
  o->color = color;
  return static_cast<HBRUSH>(detail::AddGdi(std::move(o)));
}

HGDIOBJ GetStockObject(int index) {
  static std::map<int, HGDIOBJ> stock;
  auto it = stock.find(index);
  if (it != stock.end()) return it->second;
  HGDIOBJ h = MakeStockObject(index);
  if (h) stock[index] = h;
  return h;
}

BOOL DeleteObject(HGDIOBJ object) {
  detail::GdiObject* o = detail::FindGdi(object);
  if (!o || o->stock || o->selected > 0) return FALSE;
  Objects().erase(HandleValue(object));
  return TRUE;
}

int GetObjectA(HGDIOBJ object, int size, LPVOID buffer) {
  detail::GdiObject* o = detail::FindGdi(object);
  if (!o || !buffer) return 0;
  if (o->kind == detail::GdiKind::Bitmap && size >= static_cast<int>(sizeof(BITMAP))) {
    BITMAP bm;
    bm.bmWidth = o->canvas->Width();
    bm.bmHeight = o->canvas->Height();
    bm.bmBitsPixel = o->canvas->Monochrome() ? 1 : 24;
    bm.bmWidthBytes = o->canvas->Monochrome() ? ((bm.bmWidth + 15) / 16) * 2 : bm.bmWidth * 3;
    std::memcpy(buffer, &bm, sizeof bm);
    return sizeof bm;
  }
  if (o->kind == detail::GdiKind::Font && size >= static_cast<int>(sizeof(LOGFONTA))) {
    std::memcpy(buffer, &o->logFont, sizeof(LOGFONTA));
    return sizeof(LOGFONTA);
  }
  return 0;
}

HFONT CreateFontIndirectA(const LOGFONTA* font) {
  if (!font) return nullptr;
  auto o = Make(detail::GdiKind::Font);
  o->logFont = *font;
  o->logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
  return static_cast<HFONT>(detail::AddGdi(std::move(o)));
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  if (width <= 0 || height <= 0) return nullptr;
  bool mono = planes == 1 && bitsPerPixel == 1;
  auto o = Make(detail::GdiKind::Bitmap);
  o->canvas = std::make_unique<MemoryCanvas>(width, height, mono, RGB(0, 0, 0));
  if (mono && bits) {
    const auto* bytes = static_cast<const BYTE*>(bits);
    int stride = ((width + 15) / 16) * 2;
    for (int y = 0; y < height; ++y) {
      Pixel* row = o->canvas->Row(y);
      for (int x = 0; x < width; ++x) {
        bool white = (bytes[y * stride + x / 8] >> (7 - x % 8)) & 1;
        row[x] = PixelFromColor(white ? RGB(255, 255, 255) : RGB(0, 0, 0));
      }
    }
  }
  return static_cast<HBITMAP>(detail::AddGdi(std::move(o)));
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
  detail::DeviceContext* dc = detail::FindDC(hdc);
  if (!dc || width <= 0 || height <= 0) return nullptr;
  Canvas* target = dc->Target();
  bool mono = target && target->Monochrome();
  return CreateBitmap(width, height, 1, mono ? 1 : 32, nullptr);
}

void SetBitmapResourceLoader(BitmapResourceLoader loader) { g_bitmapLoader = loader; }

HBITMAP LoadBitmapA(HINSTANCE, LPCSTR name) {
  if (!g_bitmapLoader) return nullptr;
  auto canvas = std::make_unique<MemoryCanvas>();
  if (!g_bitmapLoader(name, canvas.get()) || canvas->Width() <= 0) return nullptr;
  auto o = Make(detail::GdiKind::Bitmap);
  o->canvas = std::move(canvas);
  return static_cast<HBITMAP>(detail::AddGdi(std::move(o)));
}

}  // namespace win
