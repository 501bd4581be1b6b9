// The logical palette selected into each display context, as the painter
// selects and restores it. On a true-colour display selecting and realizing
// change nothing on screen: colours are drawn through ResolvePaletteColor.
#pragma once

#include "editor/document/doctypes/ColorPalette.h"

// A display context, or a window standing for its own display context.
using PaletteTarget = const void*;

// Selects palette (none restores the stock state) and returns the one before.
const ColorPalette* SelectPaletteInto(PaletteTarget target, const ColorPalette* palette);
const ColorPalette* SelectedPalette(PaletteTarget target);
