/*
 * Loads a strip, derives its mask, then blackens the strip's transparent pixels through that mask.
 */
#include "editor/shell/bars/BitmapStrip.h"

#include "platform/kit/Application.h"
#include "platform/kit/DisplayContext.h"
#include "platform/win/Gui.h"

namespace {
// Destination AND NOT source: blackens the strip wherever the mask is white.
constexpr win::DWORD kAndNotSource = 0x00220326;
}  // namespace

BitmapStrip::BitmapStrip(int resourceId, int cellWidth, int cellHeight, int cellCount,
                         win::COLORREF transparent)
    : cellWidth_(cellWidth), cellHeight_(cellHeight), cellCount_(cellCount) {
  kit::Application* app = kit::Application::Current();
  LoadResource(app ? app->Instance() : nullptr, resourceId);
  // The mask must come first: it looks for the transparent colour, which the transfer below
  // erases, and it selects the strip into its own context, which has to happen before strip does.
  mask_ = std::make_unique<BitmapMask>(Handle(), transparent);
  if (!Handle() || !mask_->Handle()) return;
  kit::MemoryDisplay strip(nullptr, this);
  kit::MemoryDisplay mask(nullptr, mask_.get());
  mask.BlockTransfer(strip.Dc(), 0, 0, Width(), Height(), 0, 0, kAndNotSource);
}
