#pragma once
// A bitmap resource, optionally framed and with a drop shadow; a monochrome bitmap is drawn
// in the button-text colour.

#include "editor/shell/about/PicturePanel.h"

class FramedBitmapPanel : public PicturePanel {
 public:
  FramedBitmapPanel(kit::Window* dialog, int bitmapId, int controlId, win::COLORREF background,
                    int flags);
};
