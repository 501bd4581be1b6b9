#include <gtest/gtest.h>

#include <cstring>

#include "editor/document/helpers/FontSpec.h"
#include "editor/document/helpers/RegistryAccess.h"
#include "tests/editor/document/helpers/HelpersFixture.h"

using RegistryAndFont = HelpersFixture;

TEST_F(RegistryAndFont, HandOverValuesRoundTrip) {
    EXPECT_EQ(RegistrySetValue("Load", "FileName", "/src/My File.c"), 1);
    EXPECT_EQ(RegistrySetValue("Load", "FileLine", "42"), 1);
    char name[256], line[20];
    EXPECT_EQ(RegistryQueryValue("Load", "FileName", name, sizeof name), 1);
    EXPECT_STREQ(name, "/src/My File.c");
    EXPECT_EQ(RegistryQueryValue("Load", "FileLine", line, sizeof line), 1);
    EXPECT_STREQ(line, "42");

    testing::internal::CaptureStderr();
    EXPECT_EQ(RegistryQueryValue("Nothing", "FileName", name, sizeof name), 0);
    EXPECT_EQ(RegistryQueryValue("Load", "Missing", name, sizeof name), 0);
    EXPECT_EQ(RegistryQueryValue("Load", "FileName", line, 4), 0);  // does not fit
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Warning: Registration database query failed to find key 'FileName'\n"
              "Warning: Registration database query failed for key 'Missing'\n"
              "Warning: Registration database query failed for key 'FileName'\n");
}

TEST_F(RegistryAndFont, FontDetailsDefaultsAndRoundTrip) {
    IniFile ini(temp_.File("fonts.ini"));
    FontSpec spec;
    spec.font.quality = 9;
    ReadFontSpec(spec, ini);
    EXPECT_EQ(spec.font.weight, 400);
    EXPECT_EQ(spec.font.pitchAndFamily, 1);
    EXPECT_EQ(spec.font.charSet, 1);
    EXPECT_EQ(spec.font.quality, 0);  // cleared
    EXPECT_STREQ(spec.font.faceName, "Courier");

    spec.font.height = -13;
    spec.font.italic = 1;
    std::strcpy(spec.font.faceName, "DejaVu Sans Mono");
    WriteFontSpec(spec, ini);
    EXPECT_EQ(TempFolder::Read(ini.Path()),
              "[Font Details]\nFace=DejaVu Sans Mono\nFamily=1\nWeight=400\nItalic=1\nUnderline=0\n"
              "StrikeOut=0\nHeight=-13\nWidth=0\n");
    FontSpec again;
    ReadFontSpec(again, ini);
    EXPECT_EQ(again.font.height, -13);
    EXPECT_STREQ(again.font.faceName, "DejaVu Sans Mono");

    ini.WriteString("Font Details", "Face", std::string(40, 'F').c_str());
    ReadFontSpec(again, ini);
    EXPECT_EQ(std::string(again.font.faceName), std::string(31, 'F'));
}
