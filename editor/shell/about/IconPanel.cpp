#include "editor/shell/about/IconPanel.h"

#include "platform/kit/Application.h"
#include "platform/win/Gui.h"

IconPanel::IconPanel(kit::Window* dialog, int iconId, int controlId, win::COLORREF background,
                     int scale, int flags)
    : PicturePanel(dialog, controlId) {
  if (!Handle()) return;
  kit::Application* app = kit::Application::Current();
  win::HICON icon = win::LoadIcon(app ? app->Instance() : reinterpret_cast<win::HINSTANCE>(1),
                                  win::MAKEINTRESOURCEA(win::WORD(iconId)));
  int s = scale < 1 ? 1 : scale;
  int f = (flags & kFramed) ? 1 : 0;
  int size = 34 * s + 2 * f;
  Render(size, size, background, (flags & kShadow) ? 2 * s : 0, [&](win::HDC dc) {
    int saved = win::SaveDC(dc);
    win::SetMapMode(dc, win::MM_ANISOTROPIC);
    win::SetWindowExtEx(dc, 32, 32, nullptr);
    win::SetViewportExtEx(dc, 32 * s, 32 * s, nullptr);
    win::SetViewportOrgEx(dc, f, f, nullptr);
    if (icon) win::DrawIcon(dc, 0, 0, icon);
    win::RestoreDC(dc, saved);
    if (f) DrawFrame(dc, 32 * s + 2, 32 * s + 2);
  });
  if (icon) win::DestroyIcon(icon);
}
