/*
 * Both constructors lead to Build, which allocates a monochrome bitmap of the source's size and
 * fills it with a single blit. Without a readable source, nothing is built.
 */
#include "editor/shell/bars/BitmapMask.h"

#include "platform/kit/DisplayContext.h"
#include "platform/win/Gui.h"

BitmapMask::BitmapMask(win::HBITMAP source, win::COLORREF transparent) {
  win::BITMAP info;
  if (!source || !win::GetObject(source, sizeof info, &info)) return;
  win::HDC sourceDc = win::CreateCompatibleDC(nullptr);
  // This fails for a bitmap already selected into another context; the other constructor serves
  // that case.
  win::HGDIOBJ old = win::SelectObject(sourceDc, source);
  Build(sourceDc, info.bmWidth, info.bmHeight, transparent);
  win::SelectObject(sourceDc, old);
  win::DeleteDC(sourceDc);
}

BitmapMask::BitmapMask(win::HDC source, int width, int height, win::COLORREF transparent) {
  Build(source, width, height, transparent);
}

void BitmapMask::Build(win::HDC source, int width, int height, win::COLORREF transparent) {
  if (!source || !MakeMonochrome(width, height)) return;
  // A colour-to-monochrome copy turns pixels of the background colour into white.
  win::COLORREF oldBackground = win::SetBkColor(source, transparent);
  kit::MemoryDisplay maskDisplay(nullptr, this);
  win::BitBlt(maskDisplay.Dc(), 0, 0, width, height, source, 0, 0, win::SRCCOPY);
  // The context may belong to the caller, so its background colour is put back.
  win::SetBkColor(source, oldBackground);
}
