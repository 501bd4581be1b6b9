/*
 * Builds the bar and takes menu help from its parent.
 */
#include "editor/shell/bars/Toolbar.h"

Toolbar::Toolbar(kit::Window* parent, int gravity, int thickness)
    : ControlBar(parent, gravity, thickness) {
  SetMenuHelpSource(parent);
}
