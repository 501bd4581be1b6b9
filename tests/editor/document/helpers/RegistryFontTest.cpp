#include <gtest/gtest.h>

#include <cstring>

#include "editor/document/helpers/ChooseEditorFont.h"
#include "editor/document/helpers/FontDetails.h"
#include "editor/document/helpers/RegistryAccess.h"
#include "editor/document/options/EditorOptions.h"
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
  spec.font.lfQuality = 9;
  ReadFontSpec(spec, ini);
  EXPECT_EQ(spec.font.lfWeight, 400);
  EXPECT_EQ(spec.font.lfPitchAndFamily, 1);
  EXPECT_EQ(spec.font.lfCharSet, 1);
  EXPECT_EQ(spec.font.lfQuality, 0);  // cleared
  EXPECT_STREQ(spec.font.lfFaceName, "Courier");

  spec.font.lfHeight = -13;
  spec.font.lfItalic = 1;
  std::strcpy(spec.font.lfFaceName, "DejaVu Sans Mono");
  WriteFontSpec(spec, ini);
  EXPECT_EQ(TempFolder::Read(ini.Path()),
            "[Font Details]\nFace=DejaVu Sans Mono\nFamily=1\nWeight=400\nItalic=1\nUnderline=0\n"
            "StrikeOut=0\nHeight=-13\nWidth=0\n");
  FontSpec again;
  ReadFontSpec(again, ini);
  EXPECT_EQ(again.font.lfHeight, -13);
  EXPECT_STREQ(again.font.lfFaceName, "DejaVu Sans Mono");

  ini.WriteString("Font Details", "Face", std::string(40, 'F').c_str());
  ReadFontSpec(again, ini);
  EXPECT_EQ(std::string(again.font.lfFaceName), std::string(31, 'F'));
}

TEST_F(RegistryAndFont, ChooseEditorFontWritesTheChoiceAndAlsoACancel) {
  EditorOptions options(ProgramIn("prog"));
  const IniFile& ini = options.Ini();
  FontSpec spec;
  ReadFontSpec(spec, ini);
  FontChoice result;
  ChooseEditorFont(result, nullptr, nullptr);  // no spec: nothing at all
  EXPECT_EQ(result.spec, nullptr);
  EXPECT_TRUE(win::TheNullBackend().FontDialogs().empty());

  win::LOGFONT picked = spec.font;
  picked.lfHeight = -16;
  std::strcpy(picked.lfFaceName, "DejaVu Sans Mono");
  win::TheNullBackend().QueueFontChoice(picked, 120);
  ChooseEditorFont(result, nullptr, &spec);
  EXPECT_EQ(result.chosen, 1);
  EXPECT_EQ(result.spec, &spec);
  EXPECT_EQ(spec.pointSize, 120);
  EXPECT_EQ(CommonDialogHelpId, -1);
  ASSERT_EQ(win::TheNullBackend().FontDialogs().size(), 1u);
  EXPECT_EQ(win::TheNullBackend().FontDialogs()[0].Flags, 0x4041u);
  EXPECT_EQ(ini.ReadString("Font Details", "Face", ""), "DejaVu Sans Mono");

  ini.WriteString("Font Details", nullptr, nullptr);
  ChooseEditorFont(result, nullptr, &spec);  // cancelled: the unchanged spec is written
  EXPECT_EQ(result.chosen, 0);
  EXPECT_EQ(spec.pointSize, 120);
  EXPECT_EQ(ini.ReadString("Font Details", "Height", ""), "-16");
}
