#pragma once
// The common part of the About box's picture controls: a picture rendered once into an
// off-screen bitmap with its transparency mask, painted transparently over the dialog.

#include <functional>
#include <memory>

#include "editor/shell/bars/BitmapMask.h"
#include "platform/kit/Bitmap.h"
#include "platform/kit/Control.h"

class PicturePanel : public kit::Control {
 public:
  PicturePanel(kit::Window* dialog, int controlId);

  const kit::Bitmap* Image() const { return image_.get(); }
  const BitmapMask* Mask() const { return mask_.get(); }
  win::LRESULT WindowProc(win::UINT message, win::WPARAM wParam, win::LPARAM lParam) override;

  // Flag bits of both panels.
  static constexpr int kFramed = 1;
  static constexpr int kShadow = 2;

 protected:
  // Renders with draw (the picture at the frame offset, and its frame when framed) as the
  // panel's steps go: mask, shadow, picture again, final mask, blackened background.
  void Render(int width, int height, win::COLORREF background, int shadowOffset,
              const std::function<void(win::HDC)>& draw);
  // The window-frame outline from (0, 0), with a hollow brush.
  static void DrawFrame(win::HDC dc, int right, int bottom);

 private:
  void Fill(win::HDC dc, int width, int height, win::COLORREF background);
  void Shadow(win::HDC dc, int offset);
  void Finish(win::HDC dc, int width, int height, win::COLORREF background);

  std::unique_ptr<kit::Bitmap> image_;
  std::unique_ptr<BitmapMask> mask_;
};
