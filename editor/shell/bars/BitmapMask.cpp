#include "editor/shell/bars/BitmapMask.h"

#include "platform/kit/DisplayContext.h"
#include "platform/win/Gui.h"

BitmapMask::BitmapMask(win::HBITMAP source, win::COLORREF transparent) {
  win::BITMAP info;
  if (!source || !win::GetObject(source, sizeof info, &info)) return;
  if (!MakeMonochrome(info.bmWidth, info.bmHeight)) return;
  win::HDC sourceDc = win::CreateCompatibleDC(nullptr);
  win::HGDIOBJ old = win::SelectObject(sourceDc, source);
  // A colour-to-monochrome copy turns pixels of the background colour into white.
  win::SetBkColor(sourceDc, transparent);
  kit::MemoryDisplay maskDisplay(nullptr, this);
  win::BitBlt(maskDisplay.Dc(), 0, 0, info.bmWidth, info.bmHeight, sourceDc, 0, 0, win::SRCCOPY);
  win::SelectObject(sourceDc, old);
  win::DeleteDC(sourceDc);
}
