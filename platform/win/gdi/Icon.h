// Icons: the stock application icon, icons from resources, drawing them.
#pragma once

#include "platform/win/Types.h"
#include "platform/win/gdi/Canvas.h"

namespace win {

inline const LPCSTR IDI_APPLICATION = MAKEINTRESOURCEA(32512);

// With no instance, the stock icons; otherwise a resource through the icon loader.
HICON LoadIconA(HINSTANCE instance, LPCSTR name);
// 32 x 32 logical units at (x, y), so a scaling mapping mode enlarges it; transparent where
// the icon has no pixel.
BOOL DrawIcon(HDC hdc, int x, int y, HICON icon);
BOOL DestroyIcon(HICON icon);

inline constexpr auto& LoadIcon = LoadIconA;

// Pixels and mask (white = transparent) of an icon resource, or false.
using IconResourceLoader = bool (*)(LPCSTR name, MemoryCanvas* image, MemoryCanvas* mask);
void SetIconResourceLoader(IconResourceLoader loader);

namespace detail {
// nullptr for an unknown icon.
const MemoryCanvas* IconImage(HICON icon);
const MemoryCanvas* IconMask(HICON icon);
}  // namespace detail

}  // namespace win
