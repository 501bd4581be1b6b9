/*
 * Keeps the latest message in shown_ and leaves the drawing to OnPaint: ShowMessageText stores the
 * text before it invalidates the window, so the repaint finds it, and text set while there is no
 * window waits for the first paint.
 */
#include "editor/shell/frame/FrameStatusBar.h"

#include <memory>

#include "platform/kit/DisplayContext.h"
#include "platform/kit/Sizer.h"
#include "platform/win/Gui.h"

FrameStatusBar::FrameStatusBar(kit::Window* frame)
    : kit::MarginBar(frame, std::make_unique<kit::MarginSizer>(kit::ZGRAV_BOTTOM, kHeight),
                     win::WS_VISIBLE) {}

FrameStatusBar::~FrameStatusBar() = default;

void FrameStatusBar::ShowMessageText(const std::string& text) {
  shown_ = text;
  if (win::IsWindow(Handle())) win::InvalidateRect(Handle(), nullptr, win::TRUE);
}

int FrameStatusBar::OnPaint(kit::DisplayContext& display) {
  win::HDC dc = display.Lock();
  win::SetBkMode(dc, win::TRANSPARENT);
  win::TextOutA(dc, 4, 3, shown_.c_str(), static_cast<int>(shown_.size()));
  display.Unlock();
  return 1;
}
