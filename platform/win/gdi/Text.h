// Text output and measurement; text bytes are Windows-1252.
#pragma once

#include "platform/win/Types.h"
#include "platform/win/gdi/Fonts.h"

namespace win {

inline constexpr UINT ETO_OPAQUE = 0x0002;
inline constexpr UINT ETO_CLIPPED = 0x0004;

// The current position is not used: text starts at (x, y), its cell's top-left corner.
BOOL TextOutA(HDC hdc, int x, int y, LPCSTR text, int count);
// ETO_OPAQUE fills the rectangle with the background colour first; ETO_CLIPPED clips to it;
// widths, when given, are the advances of the characters.
BOOL ExtTextOutA(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count,
                 const INT* widths);
// Tabs expand to the given stops (one value: a stop every that many pixels; none: every eight
// average character widths), measured from tabOrigin. Answers MAKELONG(width, height).
LONG TabbedTextOutA(HDC hdc, int x, int y, LPCSTR text, int count, int tabCount,
                    const INT* tabStops, int tabOrigin);
BOOL GetTextMetricsA(HDC hdc, TEXTMETRICA* metrics);
BOOL GetTextExtentPoint32A(HDC hdc, LPCSTR text, int count, SIZE* size);

inline constexpr auto& TextOut = TextOutA;
inline constexpr auto& ExtTextOut = ExtTextOutA;
inline constexpr auto& TabbedTextOut = TabbedTextOutA;
inline constexpr auto& GetTextMetrics = GetTextMetricsA;
inline constexpr auto& GetTextExtentPoint32 = GetTextExtentPoint32A;

}  // namespace win
