#include "editor/document/helpers/FontSpec.h"

namespace {
const char kSection[] = "Font Details";
}

void ReadFontSpec(FontSpec& spec, const IniFile& ini) {
    LogicalFont& f = spec.font;
    f = LogicalFont{};
    f.height = ini.ReadInt(kSection, "Height", 0);
    f.width = ini.ReadInt(kSection, "Width", 0);
    f.weight = ini.ReadInt(kSection, "Weight", 400);
    f.italic = std::uint8_t(ini.ReadInt(kSection, "Italic", 0));
    f.underline = std::uint8_t(ini.ReadInt(kSection, "Underline", 0));
    f.strikeOut = std::uint8_t(ini.ReadInt(kSection, "StrikeOut", 0));
    f.charSet = 1;  // the default character set
    f.pitchAndFamily = std::uint8_t(ini.ReadInt(kSection, "Family", 1));
    ini.ReadString(kSection, "Face", "Courier", f.faceName, int(sizeof f.faceName));
}

void WriteFontSpec(const FontSpec& spec, const IniFile& ini) {
    const LogicalFont& f = spec.font;
    char face[sizeof f.faceName + 1] = {};
    for (std::size_t i = 0; i < sizeof f.faceName && f.faceName[i]; ++i) face[i] = f.faceName[i];
    ini.WriteString(kSection, "Face", face);
    ini.WriteInt(kSection, "Family", f.pitchAndFamily);
    ini.WriteInt(kSection, "Weight", f.weight);
    ini.WriteInt(kSection, "Italic", f.italic);
    ini.WriteInt(kSection, "Underline", f.underline);
    ini.WriteInt(kSection, "StrikeOut", f.strikeOut);
    ini.WriteInt(kSection, "Height", f.height);
    ini.WriteInt(kSection, "Width", f.width);
}
