// The fixed 16-colour logical palette of the syntax colours, palette-relative
// colour values and their RGB form for a true-colour display.
#pragma once

#include <array>
#include <cstdint>

struct PaletteEntry {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t flags = 0;
};

class ColorPalette {
 public:
  static constexpr int kEntries = 16;
  static constexpr std::uint16_t kVersion = 0x300;

  ColorPalette();

  std::uint16_t Version() const { return kVersion; }
  const std::array<PaletteEntry, kEntries>& Entries() const { return entries_; }

 private:
  std::array<PaletteEntry, kEntries> entries_;
};

// The palette-relative colour of index (0x01000000 plus the index).
constexpr std::uint32_t PaletteIndex(int index) { return 0x01000000u | static_cast<std::uint32_t>(index & 0xFFFF); }

// A palette-relative colour as RGB (0x00BBGGRR) from the fixed palette; any
// other colour value is returned as it is.
std::uint32_t ResolvePaletteColor(std::uint32_t colour);
