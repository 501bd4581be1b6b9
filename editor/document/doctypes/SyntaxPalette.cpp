#include "editor/document/doctypes/SyntaxPalette.h"

#include <cstddef>
#include <new>

namespace SyntaxPalette {

namespace {

constexpr win::PALETTEENTRY kColours[kEntries] = {
    {255, 255, 255, 0}, {192, 192, 192, 0}, {255, 0, 0, 0}, {255, 255, 0, 0},
    {0, 255, 0, 0},     {0, 255, 255, 0},   {0, 0, 255, 0}, {255, 0, 255, 0},
    {0, 0, 0, 0},       {128, 128, 128, 0}, {128, 0, 0, 0}, {128, 128, 0, 0},
    {0, 128, 0, 0},     {0, 128, 128, 0},   {0, 0, 128, 0}, {128, 0, 128, 0}};

}  // namespace

const win::PALETTEENTRY& Entry(int i) { return kColours[i < 0 || i >= kEntries ? 0 : i]; }

win::HPALETTE Create() {
  // The record is allocated with room for all entries behind its first one.
  alignas(win::LOGPALETTE) unsigned char
      storage[sizeof(win::LOGPALETTE) + (kEntries - 1) * sizeof(win::PALETTEENTRY)];
  auto* palette = new (storage) win::LOGPALETTE;
  palette->palVersion = kVersion;
  palette->palNumEntries = kEntries;
  win::PALETTEENTRY* entries = palette->palPalEntry;
  for (int i = 0; i < kEntries; ++i) entries[i] = kColours[i];
  return win::CreatePalette(palette);
}

}  // namespace SyntaxPalette
