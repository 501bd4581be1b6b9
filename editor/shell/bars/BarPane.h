#pragma once
// A static text pane on the button-face background (the status bar's panes).

#include "platform/kit/Control.h"
#include "platform/kit/Sizer.h"

class ControlBar;

class BarPane : public kit::StaticText {
 public:
  BarPane(ControlBar* bar, const kit::zSizer& sizer, win::DWORD style, const char* text, int id);

 protected:
  win::COLORREF BackgroundColor() override;
};
