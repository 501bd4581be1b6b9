// A kit font: face, size in tenths of a point and weight. Faces are passed to the font engine
// as named ("Helv" is the sans-serif face there).
#pragma once

#include <string>

#include "platform/win/Types.h"

namespace kit {

class Font {
 public:
  Font(const char* face, int tenthsOfPoint, int weight);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  win::HFONT Handle() const { return handle_; }
  const std::string& Face() const { return face_; }
  int TenthsOfPoint() const { return tenths_; }
  int Weight() const { return weight_; }
  // The character height in pixels at 96 pixels per inch.
  static int PixelHeight(int tenthsOfPoint);

 private:
  std::string face_;
  int tenths_;
  int weight_;
  win::HFONT handle_ = nullptr;
};

}  // namespace kit
