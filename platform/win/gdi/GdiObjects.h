// Pens, brushes, bitmaps, stock objects and the table that owns every GDI object.
#pragma once

#include <memory>
#include <vector>

#include "platform/win/Types.h"
#include "platform/win/gdi/Canvas.h"
#include "platform/win/gdi/Fonts.h"

namespace win {

inline constexpr int PS_SOLID = 0;
inline constexpr int PS_DASH = 1;
inline constexpr int PS_DOT = 2;
inline constexpr int PS_NULL = 5;

inline constexpr int WHITE_BRUSH = 0;
inline constexpr int LTGRAY_BRUSH = 1;
inline constexpr int GRAY_BRUSH = 2;
inline constexpr int DKGRAY_BRUSH = 3;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int HOLLOW_BRUSH = NULL_BRUSH;
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;
inline constexpr int OEM_FIXED_FONT = 10;
inline constexpr int ANSI_FIXED_FONT = 11;
inline constexpr int ANSI_VAR_FONT = 12;
inline constexpr int SYSTEM_FONT = 13;
inline constexpr int DEFAULT_PALETTE = 15;
inline constexpr int SYSTEM_FIXED_FONT = 16;
inline constexpr int DEFAULT_GUI_FONT = 17;

struct BITMAP {
  LONG bmType = 0;
  LONG bmWidth = 0;
  LONG bmHeight = 0;
  LONG bmWidthBytes = 0;
  WORD bmPlanes = 1;
  WORD bmBitsPixel = 0;
  LPVOID bmBits = nullptr;
};

HPEN CreatePen(int style, int width, COLORREF color);
HBRUSH CreateSolidBrush(COLORREF color);
HGDIOBJ GetStockObject(int index);
// Stock objects and objects selected into a device context are not deleted (FALSE).
BOOL DeleteObject(HGDIOBJ object);
// BITMAP for a bitmap, LOGFONTA for a font; answers the bytes written.
int GetObjectA(HGDIOBJ object, int size, LPVOID buffer);
// Bits of a monochrome bitmap: rows of 16-bit-aligned bytes, most significant bit first, 1 white.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
// The colour depth of the device (monochrome for a memory DC that holds its first bitmap).
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);
// A bitmap resource through the loader the resource module installs; nullptr when unknown.
HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name);

inline constexpr auto& GetObject = GetObjectA;
inline constexpr auto& LoadBitmap = LoadBitmapA;

// How bitmap resources are found: their pixels by resource id (or name), or false.
using BitmapResourceLoader = bool (*)(LPCSTR name, MemoryCanvas* out);
void SetBitmapResourceLoader(BitmapResourceLoader loader);

class FontFace;

namespace detail {

enum class GdiKind { Pen, Brush, Font, Bitmap, Palette };

struct PaletteEntryData {
  BYTE red, green, blue, flags;
};

struct GdiObject {
  GdiKind kind;
  bool stock = false;
  int selected = 0;  // device contexts it is selected into
  // Pen and brush
  int style = 0;
  int width = 0;
  COLORREF color = 0;
  bool hollow = false;
  // Font
  LOGFONTA logFont;
  std::shared_ptr<FontFace> face;
  // Bitmap
  std::unique_ptr<MemoryCanvas> canvas;
  // Palette
  std::vector<PaletteEntryData> entries;
};

GdiObject* FindGdi(HGDIOBJ handle);
GdiObject* FindGdi(HGDIOBJ handle, GdiKind kind);
HGDIOBJ AddGdi(std::unique_ptr<GdiObject> object);
// (HBRUSH)(COLOR_x + 1) stands for a system colour brush.
bool SystemColorOfBrushValue(HBRUSH brush, COLORREF* color);
HBRUSH SystemColorBrush(int index);
// The realised face of a font object (opened on first use).
FontFace* FaceOf(GdiObject& font);
// Drops every realised face (the font engine is changing).
void ForgetFontFaces();

}  // namespace detail

}  // namespace win
