// The status bar along the frame's bottom edge: the message pane only, until the full bar
// with its indicators and clock takes its place.
#pragma once

#include <string>

#include "editor/shell/status/MainStatusBar.h"
#include "platform/kit/Frame.h"

class FrameStatusBar : public kit::MarginBar, public MainStatusBar {
 public:
  static constexpr int kHeight = 22;
  explicit FrameStatusBar(kit::Window* frame);
  ~FrameStatusBar() override;

 protected:
  void ShowMessageText(const std::string& text) override;
  int OnPaint(kit::DisplayContext& display) override;

 private:
  std::string shown_;
};
