/*
 * Checks the kit's font, string and bitmap objects by reading their results back through plain GDI
 * calls and C strings. The bitmap part fills a monochrome mask and a colour bitmap through memory
 * displays, then copies part of one onto the other.
 */
#include <gtest/gtest.h>

#include "platform/kit/Bitmap.h"
#include "platform/kit/DisplayContext.h"
#include "platform/kit/Font.h"
#include "platform/kit/Frame.h"
#include "platform/kit/String.h"
#include "tests/platform/kit/KitFixture.h"

using namespace win;

namespace {

class GdiTest : public kittest::KitFixture {};

TEST_F(GdiTest, FontsStringsAndBitmaps) {
  kit::Font bar("Helv", 120, FW_NORMAL);
  LOGFONTA lf;
  ASSERT_EQ(GetObjectA(bar.Handle(), sizeof lf, &lf), static_cast<int>(sizeof lf));
  EXPECT_STREQ(lf.lfFaceName, "Helv");  // the font engine maps the face
  EXPECT_EQ(lf.lfHeight, -16);          // 12 pt at 96 pixels per inch
  EXPECT_EQ(lf.lfWeight, FW_NORMAL);

  kit::String s("Find");
  EXPECT_TRUE(s.Equals("Find"));
  EXPECT_FALSE(s.Equals("find"));
  char small[3];
  // Three bytes hold two characters and the closing zero; the count returned leaves the zero out.
  EXPECT_EQ(s.CopyTo(small, sizeof small), 2u);
  EXPECT_STREQ(small, "Fi");

  // A monochrome mask drawn into a compatible bitmap through a memory display.
  kit::Bitmap mask, colour;
  ASSERT_TRUE(mask.MakeMonochrome(8, 4));
  EXPECT_EQ(mask.Width(), 8);
  EXPECT_EQ(mask.Height(), 4);
  kit::MemoryDisplay maskDc(nullptr, &mask);
  PatBlt(maskDc.Dc(), 0, 0, 8, 4, WHITENESS);
  kit::Frame frame(nullptr, WS_OVERLAPPEDWINDOW, "Frame");
  HDC screen = frame.Display().Lock();
  ASSERT_TRUE(colour.MakeCompatible(screen, 8, 4));
  kit::MemoryDisplay colourDc(screen, &colour);
  // The screen context is given back only after the bitmap and the memory display have been made
  // from it.
  frame.Display().Unlock();
  PatBlt(colourDc.Dc(), 0, 0, 8, 4, BLACKNESS);
  SetBkColor(colourDc.Dc(), RGB(10, 20, 30));
  // Copying from monochrome to colour turns white bits into the target's background colour. Only 4
  // of the 8 columns are copied, so x = 1 changes and x = 6 stays black.
  EXPECT_TRUE(maskDc.BlockTransfer(colourDc.Dc(), 0, 0, 4, 4, 0, 0, SRCCOPY));
  EXPECT_EQ(GetPixel(colourDc.Dc(), 1, 1), RGB(10, 20, 30));
  EXPECT_EQ(GetPixel(colourDc.Dc(), 6, 1), RGB(0, 0, 0));
  EXPECT_FALSE(kit::Bitmap().Handle());
  kit::Bitmap none;
  EXPECT_FALSE(none.LoadResource(nullptr, 9999));
}

}  // namespace
