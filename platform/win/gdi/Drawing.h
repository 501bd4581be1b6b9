// Filling, outlines, lines, focus rectangles and block transfers.
#pragma once

#include "platform/win/Types.h"

namespace win {

inline constexpr DWORD SRCCOPY = 0x00CC0020;
inline constexpr DWORD SRCPAINT = 0x00EE0086;
inline constexpr DWORD SRCAND = 0x008800C6;
inline constexpr DWORD SRCINVERT = 0x00660046;
inline constexpr DWORD NOTSRCCOPY = 0x00330008;
inline constexpr DWORD PATCOPY = 0x00F00021;
inline constexpr DWORD PATINVERT = 0x005A0049;
inline constexpr DWORD DSTINVERT = 0x00550009;
inline constexpr DWORD BLACKNESS = 0x00000042;
inline constexpr DWORD WHITENESS = 0x00FF0062;

// A brush handle or a system colour index + 1; right and bottom edges are excluded.
int FillRect(HDC hdc, const RECT* rect, HBRUSH brush);
int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush);
// Outline with the pen, inside with the brush (the hollow brush leaves it).
BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom);
BOOL MoveToEx(HDC hdc, int x, int y, POINT* old);
// Draws up to, not including, the end point, which becomes the current position.
BOOL LineTo(HDC hdc, int x, int y);
// Dotted and inverting: drawing it twice restores the pixels.
BOOL DrawFocusRect(HDC hdc, const RECT* rect);
BOOL InvertRect(HDC hdc, const RECT* rect);
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color);
COLORREF GetPixel(HDC hdc, int x, int y);
// Any ternary raster operation over pattern (the brush), source and destination. Colour to
// monochrome: the source's background colour becomes white, the rest black; monochrome to
// colour: white becomes the destination's background colour, black its text colour.
BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop);
BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop);

}  // namespace win
