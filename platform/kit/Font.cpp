/*
 * Makes a GDI font from a size in tenths of a point and deletes it with the object.
 */
#include "platform/kit/Font.h"

#include <cstring>

#include "platform/win/Gui.h"

namespace kit {

int Font::PixelHeight(int tenthsOfPoint) {
  // Rounded to the nearest pixel: 12 pt is 16 pixels.
  return (tenthsOfPoint * 96 + 360) / 720;
}

Font::Font(const char* face, int tenthsOfPoint, int weight)
    : face_(face ? face : ""), tenths_(tenthsOfPoint), weight_(weight) {
  win::LOGFONTA lf;
  // Negative asks for the character height; a positive value would mean the cell height, internal
  // leading included.
  lf.lfHeight = -PixelHeight(tenthsOfPoint);
  lf.lfWeight = weight;
  std::strncpy(lf.lfFaceName, face_.c_str(), win::LF_FACESIZE - 1);
  handle_ = win::CreateFontIndirectA(&lf);
}

Font::~Font() {
  if (handle_) win::DeleteObject(handle_);
}

}  // namespace kit
