#include "platform/win/resources/BmpImage.h"

#include <cstdint>
#include <vector>

namespace win {

namespace {

std::uint32_t Read(std::string_view bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | std::uint8_t(bytes[at + i]);
  return value;
}

}  // namespace

bool DecodeBmp(std::string_view bytes, MemoryCanvas* out) {
  if (!out || bytes.size() < 54 || bytes.substr(0, 2) != "BM") return false;
  std::uint32_t dataOffset = Read(bytes, 10, 4);
  std::uint32_t infoSize = Read(bytes, 14, 4);
  auto width = std::int32_t(Read(bytes, 18, 4));
  auto height = std::int32_t(Read(bytes, 22, 4));
  int bits = int(Read(bytes, 28, 2));
  std::uint32_t compression = Read(bytes, 30, 4);
  std::uint32_t colours = Read(bytes, 46, 4);
  bool topDown = height < 0;
  if (topDown) height = -height;
  if (infoSize < 40 || compression != 0 || width <= 0 || height <= 0 || width > 16384 ||
      height > 16384 || (bits != 1 && bits != 4 && bits != 8 && bits != 24))
    return false;
  std::vector<COLORREF> palette;
  if (bits <= 8) {
    std::uint32_t count = colours ? colours : 1u << bits;
    if (count > (1u << bits)) return false;
    std::size_t at = 14 + infoSize;
    if (at + count * 4 > bytes.size()) return false;
    for (std::uint32_t i = 0; i < count; ++i, at += 4)
      palette.push_back(
          RGB(std::uint8_t(bytes[at + 2]), std::uint8_t(bytes[at + 1]), std::uint8_t(bytes[at])));
  }
  std::size_t stride = (std::size_t(width) * bits + 31) / 32 * 4;
  if (dataOffset > bytes.size() || stride * height > bytes.size() - dataOffset) return false;
  bool monochrome = bits == 1 && palette.size() == 2 && palette[0] == RGB(0, 0, 0) &&
                    palette[1] == RGB(255, 255, 255);
  MemoryCanvas canvas(width, height, monochrome, RGB(0, 0, 0));
  for (int y = 0; y < height; ++y) {
    std::size_t row = dataOffset + stride * std::size_t(topDown ? y : height - 1 - y);
    for (int x = 0; x < width; ++x) {
      COLORREF colour;
      if (bits == 24) {
        std::size_t at = row + std::size_t(x) * 3;
        colour =
            RGB(std::uint8_t(bytes[at + 2]), std::uint8_t(bytes[at + 1]), std::uint8_t(bytes[at]));
      } else {
        std::size_t bit = std::size_t(x) * bits;
        unsigned byte = std::uint8_t(bytes[row + bit / 8]);
        unsigned index = (byte >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
        if (index >= palette.size()) return false;
        colour = palette[index];
      }
      canvas.SetPixel(x, y, colour);
    }
  }
  *out = std::move(canvas);
  return true;
}

}  // namespace win
