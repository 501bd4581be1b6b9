#pragma once
// The editor font's description as the INI section "Font Details" keeps it.

#include <cstdint>

#include "editor/document/helpers/IniFile.h"

// The fields of the Windows logical-font record (60 bytes when stored).
struct LogicalFont {
    std::int32_t height = 0;
    std::int32_t width = 0;
    std::int32_t escapement = 0;
    std::int32_t orientation = 0;
    std::int32_t weight = 0;
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeOut = 0;
    std::uint8_t charSet = 0;
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    char faceName[32] = {};
};

struct FontSpec {
    LogicalFont font;
    std::int16_t pointSize = 0;  // tenths of a point, as the font dialog reports it
    virtual ~FontSpec() = default;
};

// Clears the description and reads "Font Details" (defaults: weight 400, family 1, "Courier").
void ReadFontSpec(FontSpec& spec, const IniFile& ini);
// Writes Face, Family, Weight, Italic, Underline, StrikeOut, Height, Width in that order.
void WriteFontSpec(const FontSpec& spec, const IniFile& ini);
