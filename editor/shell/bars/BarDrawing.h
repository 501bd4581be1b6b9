#pragma once
// The connected lines the bars, their buttons and frames are drawn with: a pen of the colour
// made for the stroke and deleted after it.

#include <initializer_list>

#include "platform/win/Types.h"

void DrawBarLine(win::HDC dc, win::COLORREF colour, std::initializer_list<win::POINT> points);
