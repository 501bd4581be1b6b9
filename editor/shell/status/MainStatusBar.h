#pragma once
// The main frame's status bar: a status bar that can hold an error message.

#include "editor/shell/status/StatusBar.h"

class MainStatusBar : public StatusBar {
 public:
  using StatusBar::StatusBar;

  // Set while an error message is held; written only by ReportStatus.
  int keepMessage = 0;
};
