#include "platform/qt/QtFontEngine.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <array>
#include <cstdlib>

#include "platform/win/gdi/Cp1252.h"

namespace qt {

namespace {

QFont FontFor(const win::LOGFONTA& lf) {
  QFont font;
  bool fixed = win::WantsFixedPitch(lf);
  QString face = QString::fromLatin1(lf.lfFaceName);
  if (fixed) {
    font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
  } else if (face.isEmpty() || face.compare("Helv", Qt::CaseInsensitive) == 0 ||
             face.compare("MS Sans Serif", Qt::CaseInsensitive) == 0 ||
             face.compare("System", Qt::CaseInsensitive) == 0 ||
             !QFontDatabase::families().contains(face)) {
    font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
  } else {
    font = QFont(face);
  }
  int height = std::abs(lf.lfHeight);
  if (lf.lfHeight == 0) height = 13;
  if (lf.lfHeight > 0) {
    // A cell height: the largest size whose line fits in it.
    int size = height;
    font.setPixelSize(size);
    while (size > 1 && QFontMetrics(font).height() > height) font.setPixelSize(--size);
  } else {
    font.setPixelSize(height);
  }
  font.setWeight(lf.lfWeight >= 600 ? QFont::Bold : QFont::Normal);
  font.setItalic(lf.lfItalic != 0);
  font.setKerning(false);
  return font;
}

class QtFontFace : public win::FontFace {
 public:
  explicit QtFontFace(const win::LOGFONTA& lf) : font_(FontFor(lf)), metrics_(font_) {
    fixed_ = win::WantsFixedPitch(lf);
    tm_.tmHeight = metrics_.height();
    tm_.tmAscent = metrics_.ascent();
    tm_.tmDescent = metrics_.descent();
    tm_.tmInternalLeading = std::max(0, metrics_.height() - font_.pixelSize());
    tm_.tmExternalLeading = std::max(0, metrics_.leading());
    tm_.tmAveCharWidth =
        fixed_ ? metrics_.horizontalAdvance(QLatin1Char('x')) : metrics_.averageCharWidth();
    tm_.tmMaxCharWidth = fixed_ ? tm_.tmAveCharWidth : metrics_.maxWidth();
    tm_.tmWeight = lf.lfWeight ? lf.lfWeight : win::FW_NORMAL;
    tm_.tmItalic = lf.lfItalic;
    tm_.tmUnderlined = lf.lfUnderline;
    tm_.tmStruckOut = lf.lfStrikeOut;
    tm_.tmPitchAndFamily =
        fixed_ ? win::FF_MODERN : static_cast<win::BYTE>(win::TMPF_FIXED_PITCH | win::FF_SWISS);
    tm_.tmCharSet = lf.lfCharSet;
    for (int b = 0; b < 256; ++b)
      advances_[b] = fixed_ ? tm_.tmAveCharWidth : metrics_.horizontalAdvance(Char(b));
  }

  const win::TEXTMETRICA& Metrics() const override { return tm_; }
  int Advance(unsigned char byte) const override { return advances_[byte]; }

  const win::GlyphImage& Glyph(unsigned char byte) override {
    win::GlyphImage& g = glyphs_[byte];
    if (g.width || advances_[byte] <= 0) return g;
    g.width = advances_[byte];
    g.height = tm_.tmHeight;
    QImage image(g.width, g.height, QImage::Format_Grayscale8);
    image.fill(0);
    {
      QPainter p(&image);
      p.setFont(font_);
      p.setPen(Qt::white);
      p.drawText(0, tm_.tmAscent, Char(byte));
    }
    g.coverage.resize(static_cast<std::size_t>(g.width) * g.height);
    for (int y = 0; y < g.height; ++y) {
      const uchar* row = image.constScanLine(y);
      std::copy(row, row + g.width, g.coverage.begin() + static_cast<std::ptrdiff_t>(y) * g.width);
    }
    return g;
  }

 private:
  static QString Char(int byte) {
    char32_t ch = win::DisplayCharOfByte(static_cast<unsigned char>(byte));
    return QString::fromUcs4(&ch, 1);
  }

  QFont font_;
  QFontMetrics metrics_;
  bool fixed_ = false;
  win::TEXTMETRICA tm_;
  std::array<int, 256> advances_{};
  std::array<win::GlyphImage, 256> glyphs_;
};

}  // namespace

std::shared_ptr<win::FontFace> QtFontEngine::Open(const win::LOGFONTA& font) {
  return std::make_shared<QtFontFace>(font);
}

}  // namespace qt
