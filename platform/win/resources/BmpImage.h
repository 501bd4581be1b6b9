// Uncompressed BMP files (1, 4, 8 or 24 bits a pixel), the format of the pictures the build
// embeds.
#pragma once

#include <string_view>

#include "platform/win/gdi/Canvas.h"

namespace win {

// Fills out with the picture; a 1-bit file whose palette is black and white makes a
// monochrome canvas. False (out untouched) for anything else or a file cut short.
bool DecodeBmp(std::string_view bytes, MemoryCanvas* out);

}  // namespace win
