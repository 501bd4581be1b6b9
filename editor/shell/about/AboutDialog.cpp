#include "editor/shell/about/AboutDialog.h"

#include "editor/shell/about/FramedBitmapPanel.h"
#include "editor/shell/about/IconPanel.h"
#include "platform/kit/Control.h"
#include "platform/win/Gui.h"

namespace {

void CentreOver(kit::Dialog& dialog, kit::Window* owner) {
  if (!owner || !owner->Handle()) return;
  win::RECT o, d;
  win::GetWindowRect(owner->Handle(), &o);
  win::GetWindowRect(dialog.Handle(), &d);
  int w = d.right - d.left, h = d.bottom - d.top;
  int x = o.left + (o.right - o.left - w) / 2, y = o.top + (o.bottom - o.top - h) / 2;
  dialog.MoveTo(x < 0 ? 0 : x, y < 0 ? 0 : y);
}

}  // namespace

AboutDialog::AboutDialog(kit::Window* frame) : kit::Dialog(frame, kResource) {
  CentreOver(*this, frame);
  kit::StaticText product(this, 2101);
  kit::StaticText version(this, 2102);
  product.SetText("Vexa for Windows 95, Windows NT");
  version.SetText("Version 2.50");
  IconPanel icon(this, 91, 91, win::RGB(0, 128, 128), 2, PicturePanel::kShadow);
  FramedBitmapPanel picture(this, 50, 50, win::RGB(255, 255, 255), 0);
  kit::Button ok(this, 1);
  ok.SetFocus();
  RunModal();
}
