// Fonts of the window system for the core's text drawing: faces, metrics, glyph coverage.
#pragma once

#include "platform/win/gdi/FontEngine.h"

namespace qt {

// "Courier" and fixed-pitch requests come out as the installed fixed-pitch face, "Helv" and
// the rest as the sans-serif face unless that family is installed.
class QtFontEngine : public win::FontEngine {
 public:
  std::shared_ptr<win::FontFace> Open(const win::LOGFONTA& font) override;
};

}  // namespace qt
