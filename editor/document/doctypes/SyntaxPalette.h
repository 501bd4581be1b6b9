// The fixed 16-colour logical palette that the syntax colours index.
#pragma once

#include "platform/win/gdi/Palette.h"

namespace SyntaxPalette {

constexpr int kEntries = 16;
constexpr win::WORD kVersion = 0x300;

// Entry i (0 to 15): red, green, blue, no flags.
const win::PALETTEENTRY& Entry(int i);

// A new logical palette of the 16 entries; the caller deletes it.
win::HPALETTE Create();

}  // namespace SyntaxPalette
