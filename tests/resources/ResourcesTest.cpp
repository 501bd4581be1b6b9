#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/win/gdi/GdiObjects.h"
#include "platform/win/gdi/Icon.h"
#include "platform/win/resources/Resources.h"
#include "resources/EmbeddedScripts.h"
#include "resources/ProgramResources.h"

// Every script the build embeds must parse, program by program, so a slip in one is
// caught here rather than at a program's start.
TEST(ProgramResources, EveryEmbeddedScriptInstalls) {
  std::set<std::string> programs;
  for (const resources::EmbeddedScript& script : resources::EmbeddedScripts())
    programs.insert(script.program);
  EXPECT_TRUE(programs.count("vexa32"));
  for (const std::string& program : programs) {
    std::string error;
    EXPECT_TRUE(resources::InstallProgramResources(program, error)) << error;
  }
  std::string error;
  ASSERT_TRUE(resources::InstallProgramResources("vexa32", error));
  char text[128];
  win::LoadString(nullptr, 4131, text, sizeof text);
  EXPECT_STREQ(text, "Unexpected Vexa error at File: %s Line: %s");
}

// The pictures the scripts name are embedded and decode to their drawn sizes.
TEST(ProgramResources, BitmapsAndIconsLoad) {
  std::string error;
  ASSERT_TRUE(resources::InstallProgramResources("vexa32", error)) << error;
  struct Case {
    int id, width, height;
    bool monochrome;
  };
  for (Case c : {Case{75, 378, 18, false}, Case{76, 378, 18, false}, Case{50, 257, 59, true}}) {
    win::HBITMAP bitmap = win::LoadBitmap(nullptr, win::MAKEINTRESOURCEA(win::WORD(c.id)));
    ASSERT_NE(bitmap, nullptr) << c.id;
    win::BITMAP info;
    win::GetObject(bitmap, sizeof info, &info);
    EXPECT_EQ(info.bmWidth, c.width) << c.id;
    EXPECT_EQ(info.bmHeight, c.height) << c.id;
    EXPECT_EQ(info.bmBitsPixel == 1, c.monochrome) << c.id;
    win::DeleteObject(bitmap);
  }
  EXPECT_EQ(win::LoadBitmap(nullptr, win::MAKEINTRESOURCEA(74)), nullptr);
  win::HICON icon = win::LoadIcon(reinterpret_cast<win::HINSTANCE>(1), win::MAKEINTRESOURCEA(91));
  ASSERT_NE(icon, nullptr);
  // Magenta is the icon's transparent colour: the corner beside the folded page is clear.
  EXPECT_EQ(win::detail::IconMask(icon)->GetPixel(31, 0), win::RGB(255, 255, 255));
  EXPECT_EQ(win::detail::IconMask(icon)->GetPixel(10, 10), win::RGB(0, 0, 0));
  win::DestroyIcon(icon);
}

TEST(ResourceScript, ImageEntries) {
  win::ResourceScript script;
  std::string error;
  ASSERT_TRUE(script.Add("a.vrs", "BITMAP 75 \"images/t.bmp\"\nICON 91 \"images/i.bmp\"\n", error))
      << error;
  ASSERT_NE(script.BitmapFile(75), nullptr);
  EXPECT_EQ(*script.BitmapFile(75), "images/t.bmp");
  EXPECT_EQ(*script.IconFile(91), "images/i.bmp");
  EXPECT_EQ(script.IconFile(75), nullptr);
  EXPECT_FALSE(script.Add("b.vrs", "BITMAP 75 \"images/u.bmp\"\n", error));
  EXPECT_EQ(error, "b.vrs: bitmap 75 given twice");
  EXPECT_FALSE(script.Add("c.vrs", "ICON 92\n", error));
}
