#pragma once
// A monochrome mask of a bitmap: white where the source has the transparent colour, black
// elsewhere.

#include "platform/kit/Bitmap.h"

class BitmapMask : public kit::Bitmap {
 public:
  BitmapMask(win::HBITMAP source, win::COLORREF transparent);
};
