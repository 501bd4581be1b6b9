#pragma once
// The editor font's description (FontSpec) as the INI section "Font Details" keeps it.

#include <cstdint>

#include "editor/document/helpers/IniFile.h"
#include "platform/win/gdi/Fonts.h"

struct FontSpec {
  win::LOGFONT font;           // the Windows logical-font record
  std::int16_t pointSize = 0;  // tenths of a point, as the font dialog reports it
  virtual ~FontSpec() = default;
};

// Clears the description and reads "Font Details" (defaults: weight 400, family 1, "Courier").
void ReadFontSpec(FontSpec& spec, const IniFile& ini);
// Writes Face, Family, Weight, Italic, Underline, StrikeOut, Height, Width in that order.
void WriteFontSpec(const FontSpec& spec, const IniFile& ini);
