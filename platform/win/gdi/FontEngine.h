// Where glyphs and font metrics come from: a built-in box font, or the presenter's fonts.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/win/gdi/Fonts.h"

namespace win {

// Coverage (0 to 255) of one character cell, Advance() wide and tmHeight tall.
struct GlyphImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;
};

// One realised font; the bytes are Windows-1252.
class FontFace {
 public:
  virtual ~FontFace() = default;
  virtual const TEXTMETRICA& Metrics() const = 0;
  virtual int Advance(unsigned char byte) const = 0;
  virtual const GlyphImage& Glyph(unsigned char byte) = 0;
};

class FontEngine {
 public:
  virtual ~FontEngine() = default;
  virtual std::shared_ptr<FontFace> Open(const LOGFONTA& font) = 0;
};

// nullptr restores the built-in box font. The engine must outlive the fonts it opened.
void SetFontEngine(FontEngine* engine);
FontEngine& GetFontEngine();

// Without a presenter's fonts, every glyph is drawn as a box (control characters filled), so
// tests can see where text went and in which colour.
class BoxFontEngine : public FontEngine {
 public:
  std::shared_ptr<FontFace> Open(const LOGFONTA& font) override;
};

}  // namespace win
