#include "editor/shell/about/PicturePanel.h"

#include "editor/shell/bars/BarColors.h"
#include "platform/kit/DisplayContext.h"
#include "platform/win/Gui.h"

namespace {
// Destination OR (pattern AND NOT source): the silhouette in the brush colour.
constexpr win::DWORD kSilhouette = 0x00BA0B09;
// Destination AND NOT source: blackens where the mask is white.
constexpr win::DWORD kAndNotSource = 0x00220326;
}  // namespace

PicturePanel::PicturePanel(kit::Window* dialog, int controlId) : kit::Control(dialog, controlId) {}

void PicturePanel::DrawFrame(win::HDC dc, int right, int bottom) {
  win::HPEN pen = win::CreatePen(win::PS_SOLID, 0, GetBarColors().frame);
  win::HGDIOBJ oldPen = win::SelectObject(dc, pen);
  win::HGDIOBJ oldBrush = win::SelectObject(dc, win::GetStockObject(win::HOLLOW_BRUSH));
  win::Rectangle(dc, 0, 0, right, bottom);
  win::SelectObject(dc, oldBrush);
  win::SelectObject(dc, oldPen);
  win::DeleteObject(pen);
}

void PicturePanel::Fill(win::HDC dc, int width, int height, win::COLORREF background) {
  win::RECT all{0, 0, width, height};
  win::HBRUSH brush = win::CreateSolidBrush(background);
  win::FillRect(dc, &all, brush);
  win::DeleteObject(brush);
}

void PicturePanel::Shadow(win::HDC dc, int offset) {
  if (!mask_ || !mask_->Handle()) return;
  kit::MemoryDisplay mask(nullptr, mask_.get());
  int w = mask_->Width(), h = mask_->Height();
  win::BitBlt(dc, offset, offset, w, h, mask.Dc(), 0, 0, win::SRCAND);
  win::HBRUSH shadow = win::CreateSolidBrush(GetBarColors().shadow);
  win::HGDIOBJ old = win::SelectObject(dc, shadow);
  win::BitBlt(dc, offset, offset, w, h, mask.Dc(), 0, 0, kSilhouette);
  win::SelectObject(dc, old);
  win::DeleteObject(shadow);
}

void PicturePanel::Finish(win::HDC dc, int width, int height, win::COLORREF background) {
  mask_ = std::make_unique<BitmapMask>(dc, width, height, background);
  if (mask_->Handle()) {
    kit::MemoryDisplay mask(nullptr, mask_.get());
    win::BitBlt(dc, 0, 0, width, height, mask.Dc(), 0, 0, kAndNotSource);
  }
  win::SetWindowPos(Handle(), nullptr, 0, 0, width, height, win::SWP_NOMOVE | win::SWP_NOZORDER);
}

void PicturePanel::Render(int width, int height, win::COLORREF background, int shadowOffset,
                          const std::function<void(win::HDC)>& draw) {
  image_ = std::make_unique<kit::Bitmap>();
  win::HDC screen = win::GetDC(Handle());
  bool made = image_->MakeCompatible(screen, width, height);
  win::ReleaseDC(Handle(), screen);
  if (!made) return;
  kit::MemoryDisplay display(nullptr, image_.get());
  win::HDC dc = display.Dc();
  Fill(dc, width, height, background);
  draw(dc);
  mask_ = std::make_unique<BitmapMask>(dc, width, height, background);
  Fill(dc, width, height, background);
  if (shadowOffset) Shadow(dc, shadowOffset);
  draw(dc);
  Finish(dc, width, height, background);
}

win::LRESULT PicturePanel::WindowProc(win::UINT message, win::WPARAM wParam, win::LPARAM lParam) {
  if (message == win::WM_ERASEBKGND) {
    // The dialog's own background, which shows through the picture's transparent pixels.
    win::RECT r = ClientRect();
    win::HBRUSH brush = win::CreateSolidBrush(win::GetSysColor(win::COLOR_BTNFACE));
    win::FillRect(win::HDC(wParam), &r, brush);
    win::DeleteObject(brush);
    return 1;
  }
  if (message != win::WM_PAINT) return kit::Control::WindowProc(message, wParam, lParam);
  win::PAINTSTRUCT ps;
  win::HDC dc = win::BeginPaint(Handle(), &ps);
  if (image_ && mask_ && image_->Handle() && mask_->Handle()) {
    win::RECT r = ClientRect();
    win::SetTextColor(dc, win::RGB(0, 0, 0));
    win::SetBkColor(dc, win::RGB(255, 255, 255));
    kit::MemoryDisplay mask(dc, mask_.get());
    mask.BlockTransfer(dc, 0, 0, r.right, r.bottom, 0, 0, win::SRCAND);
    kit::MemoryDisplay image(dc, image_.get());
    image.BlockTransfer(dc, 0, 0, r.right, r.bottom, 0, 0, win::SRCPAINT);
  }
  win::EndPaint(Handle(), &ps);
  return 0;
}
