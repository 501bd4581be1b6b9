// The pixel surface that device contexts draw on: window backing images, bitmaps, test canvases.
#pragma once

#include <cstdint>
#include <vector>

#include <string>

#include "platform/win/Types.h"
#include "platform/win/gdi/Fonts.h"

namespace win {

inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// 0xFFRRGGBB pixels, the layout a presenter can show without copying.
using Pixel = std::uint32_t;
constexpr Pixel PixelFromColor(COLORREF c) {
  return 0xFF000000u | (static_cast<Pixel>(GetRValue(c)) << 16) |
         (static_cast<Pixel>(GetGValue(c)) << 8) | GetBValue(c);
}
constexpr COLORREF ColorFromPixel(Pixel p) {
  return RGB(static_cast<BYTE>(p >> 16), static_cast<BYTE>(p >> 8), static_cast<BYTE>(p));
}

// A line of text as a device context draws it: the cells' top-left corner, in device pixels.
struct TextRun {
  int x = 0;
  int y = 0;
  LOGFONTA font;
  TEXTMETRICA metrics;
  COLORREF color = 0;
  std::string bytes;          // Windows-1252
  std::vector<int> advances;  // one per byte
  RECT clip{};
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // Row y, Width() pixels; y must be inside.
  virtual Pixel* Row(int y) = 0;
  virtual const Pixel* Row(int y) const = 0;
  // A monochrome canvas holds only black and white.
  virtual bool Monochrome() const = 0;
  // Records pixels that changed so the presenter shows only those.
  virtual void AddDamage(const RECT& rect) = 0;
  virtual RECT TakeDamage() = 0;
  // A canvas that keeps text as text (a printed page) takes the run and answers true; the
  // others answer false and get the glyphs as pixels.
  virtual bool TakeText(const TextRun&) { return false; }

  COLORREF GetPixel(int x, int y) const;
  void SetPixel(int x, int y, COLORREF color);
  // Both clipped to the canvas.
  void Fill(RECT rect, COLORREF color);
  void Invert(RECT rect);
  // Moves the pixels of rect by (dx, dy), keeping what lands inside clip (and the canvas).
  void Move(const RECT& rect, int dx, int dy, const RECT& clip);
  RECT Bounds() const { return RECT{0, 0, Width(), Height()}; }
};

class MemoryCanvas : public Canvas {
 public:
  MemoryCanvas() = default;
  MemoryCanvas(int width, int height, bool monochrome = false, COLORREF fill = RGB(255, 255, 255));

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  Pixel* Row(int y) override { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const Pixel* Row(int y) const override {
    return pixels_.data() + static_cast<std::size_t>(y) * width_;
  }
  bool Monochrome() const override { return monochrome_; }
  void AddDamage(const RECT& rect) override;
  RECT TakeDamage() override;

  // Keeps the top-left content; new pixels take the fill colour.
  void Resize(int width, int height, COLORREF fill);
  const Pixel* Data() const { return pixels_.data(); }

 private:
  int width_ = 0;
  int height_ = 0;
  bool monochrome_ = false;
  std::vector<Pixel> pixels_;
  RECT damage_{};
};

}  // namespace win
