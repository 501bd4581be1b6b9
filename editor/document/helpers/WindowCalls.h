#pragma once
// One-call wrappers over window, list-box, capture and palette calls.

#include "platform/win/Types.h"
#include "platform/win/gdi/Palette.h"

win::UINT RegisterMessage(const char* name);
win::LRESULT SendMessageTo(win::HWND window, win::UINT message, win::WPARAM wParam,
                           win::LPARAM lParam);
win::BOOL PostMessageTo(win::HWND window, win::UINT message, win::WPARAM wParam,
                        win::LPARAM lParam);
// The data word of a list-box item (LB_GETITEMDATA, LB_SETITEMDATA).
win::LRESULT ListGetItemData(win::HWND listBox, int index);
win::LRESULT ListSetItemData(win::HWND listBox, int index, win::LPARAM data);
// Both always 1.
int CaptureMouse(win::HWND window);
int ReleaseMouse();
// The document-type table's palette: made from a logical-palette record, selected as a
// foreground palette, realized.
win::HPALETTE CreateColorPalette(const win::LOGPALETTE* palette);
win::HPALETTE SelectForegroundPalette(win::HDC dc, win::HPALETTE palette);
win::UINT RealizeSelectedPalette(win::HDC dc);
