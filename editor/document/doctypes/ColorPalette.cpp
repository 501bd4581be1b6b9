#include "editor/document/doctypes/ColorPalette.h"

namespace {

constexpr PaletteEntry kColours[ColorPalette::kEntries] = {
    {255, 255, 255, 0}, {192, 192, 192, 0}, {255, 0, 0, 0},   {255, 255, 0, 0},
    {0, 255, 0, 0},     {0, 255, 255, 0},   {0, 0, 255, 0},   {255, 0, 255, 0},
    {0, 0, 0, 0},       {128, 128, 128, 0}, {128, 0, 0, 0},   {128, 128, 0, 0},
    {0, 128, 0, 0},     {0, 128, 128, 0},   {0, 0, 128, 0},   {128, 0, 128, 0}};

}  // namespace

ColorPalette::ColorPalette() {
  for (int i = 0; i < kEntries; ++i) entries_[i] = kColours[i];
}

std::uint32_t ResolvePaletteColor(std::uint32_t colour) {
  if ((colour & 0xFF000000u) != 0x01000000u) return colour;
  const std::uint32_t index = colour & 0xFFFFu;
  if (index >= ColorPalette::kEntries) return 0;
  const PaletteEntry& e = kColours[index];
  return e.red | static_cast<std::uint32_t>(e.green) << 8 | static_cast<std::uint32_t>(e.blue) << 16;
}
