// Device contexts: memory DCs, selected objects, colours, modes, clipping and mapping.
#pragma once

#include <memory>
#include <vector>

#include "platform/win/Types.h"
#include "platform/win/gdi/Canvas.h"

namespace win {

inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

inline constexpr int MM_TEXT = 1;
inline constexpr int MM_ISOTROPIC = 7;
inline constexpr int MM_ANISOTROPIC = 8;

inline constexpr int HORZRES = 8;
inline constexpr int VERTRES = 10;
inline constexpr int BITSPIXEL = 12;
inline constexpr int PLANES = 14;
inline constexpr int NUMCOLORS = 24;
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;
inline constexpr int SIZEPALETTE = 104;
inline constexpr int PHYSICALWIDTH = 110;
inline constexpr int PHYSICALHEIGHT = 111;
inline constexpr int PHYSICALOFFSETX = 112;
inline constexpr int PHYSICALOFFSETY = 113;

inline constexpr int NULLREGION = 1;
inline constexpr int SIMPLEREGION = 2;

// A memory DC holds a 1 x 1 monochrome bitmap until one is selected.
HDC CreateCompatibleDC(HDC hdc);
BOOL DeleteDC(HDC hdc);
// Answers the object of the same kind that was selected (a region-less GDI: no regions).
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);
COLORREF SetTextColor(HDC hdc, COLORREF color);
COLORREF GetTextColor(HDC hdc);
COLORREF SetBkColor(HDC hdc, COLORREF color);
COLORREF GetBkColor(HDC hdc);
int SetBkMode(HDC hdc, int mode);
int GetBkMode(HDC hdc);
int SaveDC(HDC hdc);
BOOL RestoreDC(HDC hdc, int saved);
// The clip rectangle in logical coordinates.
int GetClipBox(HDC hdc, RECT* rect);
int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom);
int SetMapMode(HDC hdc, int mode);
int GetMapMode(HDC hdc);
BOOL SetWindowOrgEx(HDC hdc, int x, int y, POINT* old);
BOOL SetViewportOrgEx(HDC hdc, int x, int y, POINT* old);
BOOL SetWindowExtEx(HDC hdc, int x, int y, SIZE* old);
BOOL SetViewportExtEx(HDC hdc, int x, int y, SIZE* old);
BOOL GetWindowOrgEx(HDC hdc, POINT* point);
BOOL GetViewportOrgEx(HDC hdc, POINT* point);
BOOL LPtoDP(HDC hdc, POINT* points, int count);
BOOL DPtoLP(HDC hdc, POINT* points, int count);
int GetDeviceCaps(HDC hdc, int index);

namespace detail {

struct DcState {
  HGDIOBJ pen, brush, font, palette, bitmap;
  COLORREF textColor, bkColor;
  int bkMode, mapMode;
  POINT windowOrg, viewportOrg, penPos;
  SIZE windowExt, viewportExt;
  RECT clip;
  bool clipped;
};

struct DeviceContext {
  HDC handle = nullptr;
  HWND window = nullptr;  // a window DC draws on the window's backing image
  bool memory = false;
  HGDIOBJ pen = nullptr, brush = nullptr, font = nullptr, palette = nullptr, bitmap = nullptr;
  COLORREF textColor = RGB(0, 0, 0);
  COLORREF bkColor = RGB(255, 255, 255);
  int bkMode = OPAQUE;
  int mapMode = MM_TEXT;
  POINT windowOrg, viewportOrg, penPos;
  SIZE windowExt{1, 1}, viewportExt{1, 1};
  RECT clip{};           // device coordinates
  bool clipped = false;  // a memory DC clips to its bitmap until narrowed
  std::vector<DcState> saved;
  // A printer DC: the page being drawn, the device's resolution and its unprintable margin;
  // the job state lives as long as the DC.
  Canvas* printTarget = nullptr;
  int dpi = 96;
  POINT printOffset;
  std::shared_ptr<void> printJob;

  // nullptr when the window is gone.
  Canvas* Target() const;
  // Logical to device.
  POINT ToDevice(int x, int y) const;
  RECT ToDevice(const RECT& r) const;
  // Scales a logical width or height.
  int ScaleX(int dx) const;
  int ScaleY(int dy) const;
  // A colour as drawn: palette indexes resolved, monochrome targets reduced to black or white.
  COLORREF Resolve(COLORREF color) const;
  // Clip rectangle of this DC inside its canvas.
  RECT EffectiveClip() const;
  // After drawing: window DCs tell the presenter.
  void Touched() const;
};

DeviceContext* FindDC(HDC hdc);
// A DC over a window's client image with the given clip (client coordinates).
HDC OpenWindowDC(HWND hwnd, const RECT& clip);
// A printer DC drawing on page (which the job owns; it may change with each page).
HDC OpenPrinterDC(std::shared_ptr<void> job, Canvas* page, int dpi, POINT offset);
void CloseDC(HDC hdc);

}  // namespace detail

}  // namespace win
