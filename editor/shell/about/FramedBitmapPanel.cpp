#include "editor/shell/about/FramedBitmapPanel.h"

#include "platform/kit/Application.h"
#include "platform/kit/DisplayContext.h"
#include "platform/win/Gui.h"

FramedBitmapPanel::FramedBitmapPanel(kit::Window* dialog, int bitmapId, int controlId,
                                     win::COLORREF background, int flags)
    : PicturePanel(dialog, controlId) {
  if (!Handle()) return;
  kit::Application* app = kit::Application::Current();
  kit::Bitmap bitmap;
  if (!bitmap.LoadResource(app ? app->Instance() : nullptr, bitmapId)) return;
  int w = bitmap.Width(), h = bitmap.Height();
  int f = (flags & kFramed) ? 1 : 0;
  int d = (flags & kShadow) ? 4 : 0;
  kit::MemoryDisplay source(nullptr, &bitmap);
  Render(w + d + 2 * f, h + d + 2 * f, background, d, [&](win::HDC dc) {
    win::SetTextColor(dc, win::GetSysColor(win::COLOR_BTNTEXT));
    win::SetBkColor(dc, background);
    source.BlockTransfer(dc, f, f, w, h, 0, 0, win::SRCCOPY);
    if (f) DrawFrame(dc, w + 2 * f, h + 2 * f);
  });
}
