#pragma once
// An icon drawn scaled, optionally framed and with a drop shadow.

#include "editor/shell/about/PicturePanel.h"

class IconPanel : public PicturePanel {
 public:
  IconPanel(kit::Window* dialog, int iconId, int controlId, win::COLORREF background, int scale,
            int flags);
};
