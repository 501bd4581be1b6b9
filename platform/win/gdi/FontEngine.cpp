#include "platform/win/gdi/FontEngine.h"

#include <array>
#include <cstdlib>

#include "platform/win/gdi/GdiObjects.h"

namespace win {

namespace {

FontEngine* g_engine = nullptr;

class BoxFace : public FontFace {
 public:
  explicit BoxFace(const LOGFONTA& font) {
    int height = font.lfHeight == 0 ? 16 : std::abs(font.lfHeight);
    if (font.lfHeight < 0) height += height / 4;  // a character height leaves room for leading
    int width = font.lfWidth > 0 ? font.lfWidth : std::max(1, height / 2);
    metrics_.tmHeight = height;
    metrics_.tmAscent = height * 4 / 5;
    metrics_.tmDescent = height - metrics_.tmAscent;
    metrics_.tmInternalLeading = font.lfHeight < 0 ? height - std::abs(font.lfHeight) : 0;
    metrics_.tmExternalLeading = 0;
    metrics_.tmAveCharWidth = width;
    metrics_.tmMaxCharWidth = width;
    metrics_.tmWeight = font.lfWeight ? font.lfWeight : FW_NORMAL;
    metrics_.tmItalic = font.lfItalic;
    metrics_.tmUnderlined = font.lfUnderline;
    metrics_.tmStruckOut = font.lfStrikeOut;
    metrics_.tmPitchAndFamily = FF_MODERN;  // fixed pitch: the bit stays clear
    metrics_.tmCharSet = font.lfCharSet;
  }

  const TEXTMETRICA& Metrics() const override { return metrics_; }
  int Advance(unsigned char) const override { return metrics_.tmAveCharWidth; }

  const GlyphImage& Glyph(unsigned char byte) override {
    GlyphImage& g = glyphs_[byte];
    if (g.width) return g;
    int w = metrics_.tmAveCharWidth, h = metrics_.tmHeight;
    g.width = w;
    g.height = h;
    g.coverage.assign(static_cast<std::size_t>(w) * h, 0);
    if (byte == ' ' || byte == 0xA0) return g;
    int top = h / 5, bottom = metrics_.tmAscent;
    bool filled = byte < 0x20 || byte == 0x7F;  // the visible stand-in for a control byte
    for (int y = top; y < bottom; ++y) {
      for (int x = 1; x < w - 1 || (w <= 2 && x < w); ++x) {
        bool edge = y == top || y == bottom - 1 || x == 1 || x == w - 2;
        if (filled || edge) g.coverage[static_cast<std::size_t>(y) * w + x] = 255;
      }
    }
    return g;
  }

 private:
  TEXTMETRICA metrics_;
  std::array<GlyphImage, 256> glyphs_;
};

BoxFontEngine& BuiltIn() {
  static BoxFontEngine engine;
  return engine;
}

}  // namespace

std::shared_ptr<FontFace> BoxFontEngine::Open(const LOGFONTA& font) {
  return std::make_shared<BoxFace>(font);
}

void SetFontEngine(FontEngine* engine) {
  detail::ForgetFontFaces();
  g_engine = engine;
}

FontEngine& GetFontEngine() { return g_engine ? *g_engine : BuiltIn(); }

}  // namespace win
