#include "editor/document/doctypes/DocumentTypeTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "editor/document/doctypes/ProfilePath.h"
#include "editor/document/options/EditorOptions.h"
#include "platform/win/gdi/DeviceContext.h"
#include "platform/win/gdi/Drawing.h"
#include "platform/win/gdi/GdiObjects.h"
#include "tests/editor/document/helpers/HelpersFixture.h"

namespace {

class DocumentTypeTableTest : public HelpersFixture {
 protected:
  void SetUp() override {
    HelpersFixture::SetUp();
    options_ = std::make_unique<EditorOptions>(ProgramIn("EDIT"));
  }
  void TearDown() override {
    options_.reset();
    HelpersFixture::TearDown();
  }
  const IniFile& Ini() const { return options_->Ini(); }
  std::string Config() const { return options_->Folder(EditorOptions::kConfigFolder)->Text(); }

  void SaveProfile(const char* extension, const char* description) {
    DocumentType type(false);
    type.SetExtension(extension);
    type.SetDescription(description);
    ASSERT_EQ(type.Save(ProfilePath(extension).c_str()), 1);
  }

  std::unique_ptr<EditorOptions> options_;
};

TEST_F(DocumentTypeTableTest, ClassicColoursWithoutIniAndTheTenKeysWrittenAtTheEnd) {
  {
    DocumentTypeTable table;
    const int classic[] = {14, 1, 3, 0, 13, 8, 7, 4, 5, 0};
    for (int slot = 0; slot < 10; ++slot) {
      EXPECT_EQ(table.ColorOfSlot(slot), classic[slot]) << slot;
      EXPECT_EQ(table.SlotColors()[slot], 0x01000000u + classic[slot]) << slot;
    }
    EXPECT_EQ(table.DefaultTokenizer()->SlotColor(0), 0x0100000Eu);
  }
  const std::string list = Ini().ReadString(DocumentTypeTable::kSection, nullptr, "");
  std::string keys;
  for (std::size_t i = 0; i < list.size(); i += std::strlen(list.c_str() + i) + 1)
    keys += std::string(list.c_str() + i) + " ";
  EXPECT_EQ(keys,
            "Symbol String Number Comment Keyword Default Preproc Markblock Marktext Background ");
  EXPECT_EQ(Ini().ReadInt(DocumentTypeTable::kSection, "Background", -1), 14);
}

TEST_F(DocumentTypeTableTest, ReadsClampsAndSetsColours) {
  Ini().WriteString(DocumentTypeTable::kSection, "Keyword", "12");
  Ini().WriteString(DocumentTypeTable::kSection, "Comment", "99");
  Ini().WriteString(DocumentTypeTable::kSection, "String", "-3");
  DocumentTypeTable table;
  EXPECT_EQ(table.ColorOfSlot(3), 12);
  EXPECT_EQ(table.ColorOfSlot(1), 15);
  EXPECT_EQ(table.ColorOfSlot(8), 0);
  SyntaxTokenizer* type = table.Find(nullptr);
  table.SetColor(9, 6);
  EXPECT_EQ(type->SlotColor(9), win::PALETTEINDEX(6));
}

TEST_F(DocumentTypeTableTest, SchemesByNumber) {
  DocumentTypeTable table;
  const struct {
    int scheme;
    int expected[10];
  } cases[] = {{3, {0, 8, 8, 8, 8, 0, 8, 8, 8, 8}},
               {7, {14, 1, 3, 0, 13, 8, 7, 4, 5, 0}},
               {0, {8, 0, 3, 7, 1, 14, 5, 1, 4, 5}},
               {4, {0, 12, 8, 2, 8, 0, 7, 6, 13, 9}}};
  for (const auto& c : cases) {
    ColorPair pairs[10];
    table.ApplyScheme(pairs, c.scheme);
    for (int slot = 0; slot < 10; ++slot) {
      EXPECT_EQ(pairs[slot].first, c.expected[slot]) << c.scheme << " " << slot;
      EXPECT_EQ(pairs[slot].second, c.expected[slot]);
    }
  }
  table.SetColor(2, 11);
  ColorPair user[10];
  table.ApplyScheme(user, 5);
  EXPECT_EQ(user[2].first, 11);
}

TEST_F(DocumentTypeTableTest, FindLoadsEachProfileOnceWhateverTheCase) {
  DocumentTypeTable table;
  EXPECT_EQ(table.Find("cpp"), table.DefaultTokenizer());
  EXPECT_EQ(table.Find("CPP"), table.DefaultTokenizer());
  EXPECT_EQ(table.LoadedCount(), 0);

  SaveProfile("cpp", "C++");
  SyntaxTokenizer* upper = table.Find("CPP");
  ASSERT_NE(upper, table.DefaultTokenizer());
  EXPECT_STREQ(upper->Description(), "C++");
  EXPECT_EQ(table.Find("cpp"), upper);
  EXPECT_EQ(table.Find("cppx"), upper);
  EXPECT_EQ(table.LoadedCount(), 1);
  EXPECT_EQ(upper->SlotColor(1), table.SlotColors()[1]);
}

TEST_F(DocumentTypeTableTest, RemoveReadsTheChangedProfileAndKeepsTheOldTypeAlive) {
  DocumentTypeTable table;
  SaveProfile("pas", "Pascal");
  SyntaxTokenizer* old = table.Find("pas");
  SaveProfile("pas", "Pascal 2");
  EXPECT_EQ(table.Find("pas"), old);
  table.Remove("PAS");
  table.Remove(nullptr);
  table.Remove("xyz");
  SyntaxTokenizer* fresh = table.Find("pas");
  EXPECT_STREQ(fresh->Description(), "Pascal 2");
  EXPECT_EQ(table.LoadedCount(), 1);
  // A document still holding the old type can go on using it.
  EXPECT_STREQ(old->Description(), "Pascal");
}

TEST_F(DocumentTypeTableTest, ABrokenProfileGivesDefaultsAndIsLoadedOnce) {
  DocumentTypeTable table;
  TempFolder::Write(ProfilePath("bad"), "not a profile");
  SyntaxTokenizer* type = table.Find("bad");
  ASSERT_NE(type, table.DefaultTokenizer());
  EXPECT_STREQ(type->CommentStart(), "/*");
  EXPECT_EQ(table.Find("BAD"), type);
  EXPECT_EQ(table.LoadedCount(), 1);
}

TEST_F(DocumentTypeTableTest, SlotColoursPaintThroughTheRealizedPalette) {
  DocumentTypeTable table;
  win::HDC dc = win::CreateCompatibleDC(nullptr);
  win::HBITMAP bitmap = win::CreateBitmap(4, 1, 1, 32, nullptr);
  win::HGDIOBJ oldBitmap = win::SelectObject(dc, bitmap);
  win::HPALETTE before = table.RealizeInDC(dc);
  EXPECT_NE(before, table.Palette());
  // Background is palette index 14, navy; keyword 0, white.
  win::SetPixel(dc, 0, 0, table.SlotColors()[0]);
  win::SetPixel(dc, 1, 0, table.SlotColors()[3]);
  EXPECT_EQ(win::GetPixel(dc, 0, 0), win::RGB(0, 0, 128));
  EXPECT_EQ(win::GetPixel(dc, 1, 0), win::RGB(255, 255, 255));
  EXPECT_EQ(DocumentTypeTable::SelectPalette(dc, before), table.Palette());
  win::SelectObject(dc, oldBitmap);
  win::DeleteObject(bitmap);
  win::DeleteDC(dc);
}

}  // namespace
