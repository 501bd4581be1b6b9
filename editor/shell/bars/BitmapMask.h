#pragma once
// A monochrome mask of a bitmap: white where the source has the transparent colour, black
// elsewhere.

#include "platform/kit/Bitmap.h"

class BitmapMask : public kit::Bitmap {
 public:
  BitmapMask(win::HBITMAP source, win::COLORREF transparent);
  // From the bitmap selected into a memory context (a bitmap is selected into one at a time).
  BitmapMask(win::HDC source, int width, int height, win::COLORREF transparent);

 private:
  void Build(win::HDC source, int width, int height, win::COLORREF transparent);
};
