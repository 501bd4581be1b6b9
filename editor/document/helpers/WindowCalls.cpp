#include "editor/document/helpers/WindowCalls.h"

#include "platform/win/input/Mouse.h"
#include "platform/win/message/MessageQueue.h"

namespace {
// The list-box messages (the documented values).
constexpr win::UINT kGetItemData = 0x0199;
constexpr win::UINT kSetItemData = 0x019A;
}  // namespace

win::UINT RegisterMessage(const char* name) { return win::RegisterWindowMessage(name); }

win::LRESULT SendMessageTo(win::HWND window, win::UINT message, win::WPARAM wParam,
                           win::LPARAM lParam) {
  return win::SendMessage(window, message, wParam, lParam);
}

win::BOOL PostMessageTo(win::HWND window, win::UINT message, win::WPARAM wParam,
                        win::LPARAM lParam) {
  return win::PostMessage(window, message, wParam, lParam);
}

win::LRESULT ListGetItemData(win::HWND listBox, int index) {
  return win::SendMessage(listBox, kGetItemData, win::WPARAM(index), 0);
}

win::LRESULT ListSetItemData(win::HWND listBox, int index, win::LPARAM data) {
  return win::SendMessage(listBox, kSetItemData, win::WPARAM(index), data);
}

int CaptureMouse(win::HWND window) {
  win::SetCapture(window);
  return 1;
}

int ReleaseMouse() {
  win::ReleaseCapture();
  return 1;
}

win::HPALETTE CreateColorPalette(const win::LOGPALETTE* palette) {
  return win::CreatePalette(palette);
}

win::HPALETTE SelectForegroundPalette(win::HDC dc, win::HPALETTE palette) {
  return win::SelectPalette(dc, palette, win::FALSE);
}

win::UINT RealizeSelectedPalette(win::HDC dc) { return win::RealizePalette(dc); }
