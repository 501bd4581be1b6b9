#pragma once
// A control bar that shows the help line of the highlighted menu item of its frame.

#include "editor/shell/bars/ControlBar.h"

class Toolbar : public ControlBar {
 public:
  Toolbar(kit::Window* parent, int gravity, int thickness);
};
