// Kit bitmaps: from a bitmap resource, monochrome, or compatible with a display context.
#pragma once

#include "platform/win/Types.h"

namespace kit {

class Bitmap {
 public:
  Bitmap() = default;
  ~Bitmap();
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;

  // Each replaces a bitmap held before; false (and no bitmap) on failure.
  bool LoadResource(win::HINSTANCE instance, int id);
  bool MakeMonochrome(int width, int height);
  bool MakeCompatible(win::HDC hdc, int width, int height);

  win::HBITMAP Handle() const { return handle_; }
  int Width() const;
  int Height() const;

 private:
  void Take(win::HBITMAP bitmap);
  win::HBITMAP handle_ = nullptr;
};

}  // namespace kit
