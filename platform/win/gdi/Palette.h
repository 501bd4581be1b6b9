// Logical palettes: PALETTEINDEX colours resolve through the palette selected in the DC.
#pragma once

#include "platform/win/Types.h"

namespace win {

struct PALETTEENTRY {
  BYTE peRed = 0;
  BYTE peGreen = 0;
  BYTE peBlue = 0;
  BYTE peFlags = 0;
};

struct LOGPALETTE {
  WORD palVersion = 0x300;
  WORD palNumEntries = 0;
  PALETTEENTRY palPalEntry[1];
};

// Reads palNumEntries entries from palPalEntry (the record is allocated with room for them).
HPALETTE CreatePalette(const LOGPALETTE* palette);
HPALETTE SelectPalette(HDC hdc, HPALETTE palette, BOOL forceBackground);
// True colour: nothing to map; answers the number of entries.
UINT RealizePalette(HDC hdc);

}  // namespace win
