#include "editor/document/helpers/FontDetails.h"

namespace {
const char kSection[] = "Font Details";
}

void ReadFontSpec(FontSpec& spec, const IniFile& ini) {
  win::LOGFONT& f = spec.font;
  f = win::LOGFONT{};
  f.lfHeight = ini.ReadInt(kSection, "Height", 0);
  f.lfWidth = ini.ReadInt(kSection, "Width", 0);
  f.lfWeight = ini.ReadInt(kSection, "Weight", 400);
  f.lfItalic = win::BYTE(ini.ReadInt(kSection, "Italic", 0));
  f.lfUnderline = win::BYTE(ini.ReadInt(kSection, "Underline", 0));
  f.lfStrikeOut = win::BYTE(ini.ReadInt(kSection, "StrikeOut", 0));
  f.lfCharSet = 1;  // the default character set
  f.lfPitchAndFamily = win::BYTE(ini.ReadInt(kSection, "Family", 1));
  ini.ReadString(kSection, "Face", "Courier", f.lfFaceName, int(sizeof f.lfFaceName));
}

void WriteFontSpec(const FontSpec& spec, const IniFile& ini) {
  const win::LOGFONT& f = spec.font;
  char face[sizeof f.lfFaceName + 1] = {};
  for (std::size_t i = 0; i < sizeof f.lfFaceName && f.lfFaceName[i]; ++i)
    face[i] = f.lfFaceName[i];
  ini.WriteString(kSection, "Face", face);
  ini.WriteInt(kSection, "Family", f.lfPitchAndFamily);
  ini.WriteInt(kSection, "Weight", f.lfWeight);
  ini.WriteInt(kSection, "Italic", f.lfItalic);
  ini.WriteInt(kSection, "Underline", f.lfUnderline);
  ini.WriteInt(kSection, "StrikeOut", f.lfStrikeOut);
  ini.WriteInt(kSection, "Height", f.lfHeight);
  ini.WriteInt(kSection, "Width", f.lfWidth);
}
