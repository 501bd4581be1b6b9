/*
 * Draws through the GDI calls into memory bitmaps and reads single pixels back, so each
 * expectation is an exact colour at an exact place. The fixture gives every test a fresh memory DC
 * with its own bitmap, and pixels still black there count as untouched. Pens, brushes, fonts and
 * bitmaps follow one ownership rule throughout: an object can be deleted only when no DC, and no
 * saved state of one, still holds it. Tests therefore select the earlier or a stock object back
 * before deleting their own, or delete the DC first.
 */
#include <cstring>

#include "tests/platform/win/WindowFixture.h"

using namespace win;

namespace wintest {
namespace {

// The bitmap is 64 by 32 pixels at 32 bits, so the last valid pixel is (63, 31), and the tests
// choose their edges by that.
class GdiTest : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    mem = CreateCompatibleDC(nullptr);
    bitmap = CreateBitmap(64, 32, 1, 32, nullptr);
    old = SelectObject(mem, bitmap);
  }
  void TearDown() override {
    // The bitmap leaves the DC before it is deleted, as a selected one would be refused.
    SelectObject(mem, old);
    DeleteDC(mem);
    DeleteObject(bitmap);
    WindowFixture::TearDown();
  }
  HDC mem = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ old = nullptr;
};

constexpr COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255), kRed = RGB(255, 0, 0),
                   kBlue = RGB(0, 0, 255), kGreen = RGB(0, 255, 0);

TEST_F(GdiTest, FillRectExcludesRightAndBottomAndTakesSystemColourBrushes) {
  // Covers columns 2 to 5 and rows 3 to 4, which makes (5, 4) the last painted pixel.
  RECT r{2, 3, 6, 5};
  HBRUSH red = CreateSolidBrush(kRed);
  EXPECT_TRUE(FillRect(mem, &r, red));
  EXPECT_EQ(GetPixel(mem, 2, 3), kRed);
  EXPECT_EQ(GetPixel(mem, 5, 4), kRed);
  EXPECT_EQ(GetPixel(mem, 6, 4), kBlack);
  EXPECT_EQ(GetPixel(mem, 5, 5), kBlack);
  RECT all{0, 0, 64, 32};
  // This handle is no object but a system colour index plus one, so there is nothing to delete
  // afterwards.
  FillRect(mem, &all, HandleFromValue<HBRUSH>(COLOR_BTNFACE + 1));
  EXPECT_EQ(GetPixel(mem, 10, 10), GetSysColor(COLOR_BTNFACE));
  EXPECT_FALSE(FillRect(mem, &all, static_cast<HBRUSH>(GetStockObject(HOLLOW_BRUSH))));
  EXPECT_EQ(GetPixel(mem, 10, 10), GetSysColor(COLOR_BTNFACE));
  EXPECT_FALSE(DeleteObject(GetStockObject(WHITE_BRUSH)));
  EXPECT_TRUE(DeleteObject(red));
  EXPECT_FALSE(DeleteObject(red));
}

TEST_F(GdiTest, SavedStatesHoldTheirObjectsUntilRestoredOrTheDcGoes) {
  HPEN pen = CreatePen(PS_SOLID, 1, kRed);
  HWND w = Top();
  HDC dc = GetDC(w);
  HGDIOBJ before = SelectObject(dc, pen);
  ASSERT_EQ(SaveDC(dc), 1);
  SelectObject(dc, before);
  EXPECT_FALSE(DeleteObject(pen));  // the saved state still has it
  // Restoring puts the pen back into the DC, so it has to be selected out once more. The next
  // SaveDC gives 1 again because the stack is empty by then.
  ASSERT_TRUE(RestoreDC(dc, -1));
  SelectObject(dc, before);
  ASSERT_EQ(SaveDC(dc), 1);
  SelectObject(dc, pen);
  // This second state holds the pen while the DC itself moves on to the old one; the release has
  // to drop both states.
  SaveDC(dc);
  SelectObject(dc, before);
  // Released with states never restored: nothing stays held.
  ReleaseDC(w, dc);
  EXPECT_TRUE(DeleteObject(pen));
}

TEST_F(GdiTest, TextOpaqueFillsCellsTransparentLeavesBackground) {
  LOGFONTA lf;
  // A positive height asks for the full cell, which is why the metrics must report exactly 16.
  lf.lfHeight = 16;
  std::strcpy(lf.lfFaceName, "Courier");
  HFONT font = CreateFontIndirectA(&lf);
  SelectObject(mem, font);
  TEXTMETRICA tm;
  ASSERT_TRUE(GetTextMetricsA(mem, &tm));
  EXPECT_EQ(tm.tmHeight, 16);
  SIZE size;
  GetTextExtentPoint32A(mem, "abc", 3, &size);
  EXPECT_EQ(size.cx, 3 * tm.tmAveCharWidth);
  EXPECT_EQ(size.cy, 16);

  SetTextColor(mem, kRed);
  SetBkColor(mem, kBlue);
  TextOutA(mem, 0, 0, "a b", 3);
  int cw = tm.tmAveCharWidth;
  EXPECT_EQ(GetPixel(mem, 0, 0), kBlue);                     // cell background
  // The row just above the baseline, where the letter has ink in its second column.
  EXPECT_EQ(GetPixel(mem, 1, tm.tmAscent - 1), kRed);        // the glyph
  EXPECT_EQ(GetPixel(mem, cw + 2, tm.tmAscent - 1), kBlue);  // the blank
  EXPECT_EQ(GetPixel(mem, 3 * cw, 0), kBlack);               // past the text

  // A control byte shows as a visible stand-in, unlike a blank.
  TextOutA(mem, 0, 0, "\x01 ", 2);
  int middle = tm.tmAscent / 2 + 1;
  EXPECT_EQ(GetPixel(mem, cw / 2, middle), kRed);
  EXPECT_EQ(GetPixel(mem, cw + cw / 2, middle), kBlue);

  SetBkMode(mem, TRANSPARENT);
  // Drawn one cell height lower, on rows still black, so that an opaque background would show as
  // blue.
  TextOutA(mem, 0, 16, "a", 1);
  EXPECT_EQ(GetPixel(mem, 0, 16), kBlack);
  EXPECT_EQ(GetPixel(mem, 1, 16 + tm.tmAscent - 1), kRed);
  SelectObject(mem, GetStockObject(SYSTEM_FONT));
  EXPECT_TRUE(DeleteObject(font));
}

TEST_F(GdiTest, TabbedTextAndExtTextOutOpaqueRectangle) {
  SelectObject(mem, GetStockObject(ANSI_FIXED_FONT));
  TEXTMETRICA tm;
  GetTextMetricsA(mem, &tm);
  // The letter a fills one width, the tab jumps to the stop at five, and b adds one: six widths in
  // the low word.
  int stop = 5 * tm.tmAveCharWidth;
  LONG extent = TabbedTextOutA(mem, 0, 0, "a\tb", 3, 1, &stop, 0);
  EXPECT_EQ(LOWORD(static_cast<DWORD>(extent)), stop + tm.tmAveCharWidth);
  SetBkColor(mem, kGreen);
  RECT r{40, 0, 64, 20};
  // With no characters to draw, ETO_OPAQUE still fills the rectangle in the background colour.
  ExtTextOutA(mem, 40, 0, ETO_OPAQUE | ETO_CLIPPED, &r, "", 0, nullptr);
  EXPECT_EQ(GetPixel(mem, 63, 19), kGreen);
}

TEST_F(GdiTest, RectangleLinesAndFocusRectangle) {
  HPEN pen = CreatePen(PS_SOLID, 1, kRed);
  HGDIOBJ oldPen = SelectObject(mem, pen);
  SelectObject(mem, GetStockObject(HOLLOW_BRUSH));
  Rectangle(mem, 0, 0, 10, 10);
  EXPECT_EQ(GetPixel(mem, 0, 0), kRed);
  EXPECT_EQ(GetPixel(mem, 9, 9), kRed);
  EXPECT_EQ(GetPixel(mem, 5, 5), kBlack);  // hollow inside
  EXPECT_EQ(GetPixel(mem, 10, 10), kBlack);
  MoveToEx(mem, 20, 2, nullptr);
  LineTo(mem, 30, 2);
  EXPECT_EQ(GetPixel(mem, 20, 2), kRed);
  EXPECT_EQ(GetPixel(mem, 29, 2), kRed);
  EXPECT_EQ(GetPixel(mem, 30, 2), kBlack);  // the end point is not drawn
  RECT focus{40, 10, 50, 20};
  // The focus rectangle is drawn by XOR: black turns white, and a second pass restores what was
  // there.
  DrawFocusRect(mem, &focus);
  EXPECT_EQ(GetPixel(mem, 40, 10), kWhite);
  DrawFocusRect(mem, &focus);
  EXPECT_EQ(GetPixel(mem, 40, 10), kBlack);  // drawn twice: gone
  SelectObject(mem, oldPen);
  DeleteObject(pen);
}

TEST_F(GdiTest, MappingModesAndOriginsMoveAndScaleDrawing) {
  HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  // Logical x = 10 now falls on device column 0, and GetPixel takes logical coordinates too.
  SetWindowOrgEx(mem, 10, 0, nullptr);
  RECT r{10, 0, 11, 1};
  FillRect(mem, &r, white);
  EXPECT_EQ(GetPixel(mem, 10, 0), kWhite);  // logical (10, 0)
  RECT clip;
  GetClipBox(mem, &clip);
  // The clip box comes back in logical units: device columns 0 to 64 read as 10 to 74.
  EXPECT_EQ(clip.left, 10);
  EXPECT_EQ(clip.right, 74);
  SetWindowOrgEx(mem, 0, 0, nullptr);
  // The mode comes before the extents, since MM_TEXT ignores attempts to set them.
  SetMapMode(mem, MM_ANISOTROPIC);
  SetWindowExtEx(mem, 100, 100, nullptr);
  SetViewportExtEx(mem, 50, 25, nullptr);
  SetViewportOrgEx(mem, 4, 4, nullptr);
  RECT big{0, 0, 20, 40};
  FillRect(mem, &big, white);
  HBRUSH blue = CreateSolidBrush(kBlue);
  FillRect(mem, &big, blue);
  // x: 20 * 50 / 100 + 4 = 14; y: 40 * 25 / 100 + 4 = 14. The filled square thus spans device
  // pixels 4 to 13 both ways.
  POINT p{20, 40};
  LPtoDP(mem, &p, 1);
  EXPECT_EQ(p.x, 14);
  EXPECT_EQ(p.y, 14);
  // Back to one to one with no offset, so that the reads below name device pixels.
  SetMapMode(mem, MM_TEXT);
  SetViewportOrgEx(mem, 0, 0, nullptr);
  EXPECT_EQ(GetPixel(mem, 4, 4), kBlue);
  EXPECT_EQ(GetPixel(mem, 13, 13), kBlue);
  EXPECT_EQ(GetPixel(mem, 14, 13), kBlack);
  // Back in a scaling mode, the extents are MM_TEXT's one to one.
  SetMapMode(mem, MM_ANISOTROPIC);
  p = POINT{20, 40};
  LPtoDP(mem, &p, 1);
  EXPECT_EQ(p.x, 20);
  EXPECT_EQ(p.y, 40);
  SetMapMode(mem, MM_TEXT);
  DeleteObject(blue);
}

TEST_F(GdiTest, FarCoordinatesAreClippedWithoutOverflowOrWalkingTheirLength) {
  constexpr int kFar = 2000000000;
  SetWindowOrgEx(mem, 100, 0, nullptr);
  // Each edge fits in an int, but the width of 4,000,000,000 does not: clipping must not compute
  // it in 32 bits.
  RECT row{-kFar, 0, kFar, 1};
  HBRUSH red = CreateSolidBrush(kRed);
  FillRect(mem, &row, red);
  HPEN pen = CreatePen(PS_SOLID, 1, kBlue);
  HGDIOBJ oldPen = SelectObject(mem, pen);
  MoveToEx(mem, -kFar, 5, nullptr);
  LineTo(mem, kFar, 5);
  // With the window origin at 100, logical column 110 is bitmap column 10.
  MoveToEx(mem, 110, kFar, nullptr);
  LineTo(mem, 110, -kFar);
  RECT focus{-kFar, 20, kFar, kFar};
  DrawFocusRect(mem, &focus);
  SetWindowOrgEx(mem, 0, 0, nullptr);
  EXPECT_EQ(GetPixel(mem, 0, 0), kRed);
  EXPECT_EQ(GetPixel(mem, 63, 0), kRed);
  EXPECT_EQ(GetPixel(mem, 0, 5), kBlue);
  EXPECT_EQ(GetPixel(mem, 63, 5), kBlue);
  EXPECT_EQ(GetPixel(mem, 10, 31), kBlue);
  EXPECT_EQ(GetPixel(mem, 10, 1), kBlue);
  EXPECT_EQ(GetPixel(mem, 0, 20), kWhite);  // a dot of the focus rectangle's top edge
  EXPECT_EQ(GetPixel(mem, 1, 20), kBlack);
  // Inside the rectangle, whose left side lies far off the bitmap, so nothing is drawn here.
  EXPECT_EQ(GetPixel(mem, 0, 21), kBlack);
  SelectObject(mem, oldPen);
  DeleteObject(pen);
  DeleteObject(red);
}

TEST_F(GdiTest, BlockTransfersWithRasterOperationsAndMonochromeConversion) {
  // Source: red with a white (transparent) pixel at (1, 0).
  HDC src = CreateCompatibleDC(nullptr);
  HBITMAP colour = CreateBitmap(4, 1, 1, 32, nullptr);
  SelectObject(src, colour);
  RECT all{0, 0, 4, 1};
  HBRUSH red = CreateSolidBrush(kRed);
  FillRect(src, &all, red);
  SetPixel(src, 1, 0, kWhite);

  // Colour to monochrome by the source's background colour.
  HDC maskDc = CreateCompatibleDC(nullptr);
  HBITMAP mask = CreateBitmap(4, 1, 1, 1, nullptr);
  SelectObject(maskDc, mask);
  // Source pixels equal to this colour become 1 and others 0, so the mask reads black, white,
  // black, black. It must be set before the copy.
  SetBkColor(src, kWhite);
  BitBlt(maskDc, 0, 0, 4, 1, src, 0, 0, SRCCOPY);
  EXPECT_EQ(GetPixel(maskDc, 0, 0), kBlack);
  EXPECT_EQ(GetPixel(maskDc, 1, 0), kWhite);

  // 0x00220326 (destination AND NOT source) blackens the transparent pixel of the strip.
  BitBlt(src, 0, 0, 4, 1, maskDc, 0, 0, 0x00220326);
  EXPECT_EQ(GetPixel(src, 1, 0), kBlack);
  EXPECT_EQ(GetPixel(src, 0, 0), kRed);

  // Transparent draw: AND with the mask, OR with the image, over a blue destination.
  RECT dst{0, 0, 64, 32};
  HBRUSH blue = CreateSolidBrush(kBlue);
  FillRect(mem, &dst, blue);
  // These colours make the mask expand to pure black and white; others would tint the result of
  // the AND.
  SetTextColor(mem, kBlack);
  SetBkColor(mem, kWhite);
  BitBlt(mem, 0, 0, 4, 1, maskDc, 0, 0, SRCAND);  // monochrome to colour: 1 -> bk, 0 -> text
  // The AND left pixel 0 black and pixel 1 blue. OR with red gives red, and OR with the blackened
  // pixel keeps blue.
  BitBlt(mem, 0, 0, 4, 1, src, 0, 0, SRCPAINT);
  EXPECT_EQ(GetPixel(mem, 0, 0), kRed);
  EXPECT_EQ(GetPixel(mem, 1, 0), kBlue);

  // 0x00BA0B09: destination OR (pattern AND NOT source).
  SelectObject(mem, red);
  FillRect(mem, &dst, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  BitBlt(mem, 0, 0, 4, 1, maskDc, 0, 0, 0x00BA0B09);
  EXPECT_EQ(GetPixel(mem, 0, 0), kRed);    // source black: pattern shows
  EXPECT_EQ(GetPixel(mem, 1, 0), kBlack);  // source white: destination kept
  // Takes the red brush out of the DC so that it can be deleted at the end.
  SelectObject(mem, GetStockObject(WHITE_BRUSH));

  // Overlapping copy on one bitmap: the source is read as it was.
  SetPixel(src, 0, 0, kGreen);
  SetPixel(src, 1, 0, kBlue);
  // The strip green, blue, red, red becomes green, green, blue, red. Copying left to right in
  // place would smear green into pixel 2.
  BitBlt(src, 1, 0, 3, 1, src, 0, 0, SRCCOPY);
  EXPECT_EQ(GetPixel(src, 1, 0), kGreen);
  EXPECT_EQ(GetPixel(src, 2, 0), kBlue);

  BITMAP bm;
  ASSERT_EQ(GetObjectA(mask, sizeof bm, &bm), static_cast<int>(sizeof bm));
  EXPECT_EQ(bm.bmWidth, 4);
  EXPECT_EQ(bm.bmBitsPixel, 1);
  EXPECT_FALSE(DeleteObject(mask));  // still selected
  // Deleting the DC lets go of the mask, so the same DeleteObject call succeeds below.
  DeleteDC(maskDc);
  DeleteDC(src);
  EXPECT_TRUE(DeleteObject(mask));
  DeleteObject(colour);
  DeleteObject(red);
  DeleteObject(blue);
}

TEST_F(GdiTest, MonochromeBitmapFromBitsAndPaletteIndexColours) {
  const BYTE bits[] = {0xA0, 0x00, 0x50, 0x00};  // 4 x 2, rows padded to 16 bits
  HBITMAP mono = CreateBitmap(4, 2, 1, 1, bits);
  HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, mono);
  EXPECT_EQ(GetPixel(dc, 0, 0), kWhite);
  EXPECT_EQ(GetPixel(dc, 1, 0), kBlack);
  // Row 1 starts at the third byte. With rows padded to 8 bits it would start at the zero byte and
  // this pixel would be black.
  EXPECT_EQ(GetPixel(dc, 1, 1), kWhite);
  DeleteDC(dc);
  DeleteObject(mono);

  // LOGPALETTE already contains one entry, so two more make room for three; the alignment makes
  // the cast of a byte array valid.
  alignas(LOGPALETTE) BYTE storage[sizeof(LOGPALETTE) + 2 * sizeof(PALETTEENTRY)];
  auto* lp = reinterpret_cast<LOGPALETTE*>(storage);
  lp->palVersion = 0x300;
  lp->palNumEntries = 3;
  PALETTEENTRY* e = lp->palPalEntry;
  e[0] = {0, 0, 0, 0};
  e[1] = {10, 20, 30, 0};
  e[2] = {200, 100, 50, 0};
  HPALETTE palette = CreatePalette(lp);
  HPALETTE before = SelectPalette(mem, palette, FALSE);
  EXPECT_NE(before, nullptr);
  EXPECT_EQ(RealizePalette(mem), 3u);
  // The brush is made without a DC, so its index gets a colour from the palette selected where it
  // is used.
  HBRUSH indexed = CreateSolidBrush(PALETTEINDEX(2));
  RECT r{0, 0, 1, 1};
  FillRect(mem, &r, indexed);
  EXPECT_EQ(GetPixel(mem, 0, 0), RGB(200, 100, 50));
  SetTextColor(mem, PALETTEINDEX(1));
  // SetPixel returns the colour actually painted, so the index comes back as plain RGB.
  EXPECT_EQ(SetPixel(mem, 1, 1, PALETTEINDEX(1)), RGB(10, 20, 30));
  SelectPalette(mem, before, FALSE);
  DeleteObject(indexed);
  DeleteObject(palette);
}

TEST_F(GdiTest, IconsDrawWithTheirMask) {
  HICON icon = LoadIconA(nullptr, IDI_APPLICATION);
  ASSERT_NE(icon, nullptr);
  RECT all{0, 0, 64, 32};
  HBRUSH green = CreateSolidBrush(kGreen);
  FillRect(mem, &all, green);
  EXPECT_TRUE(DrawIcon(mem, 0, 0, icon));
  EXPECT_EQ(GetPixel(mem, 0, 0), kGreen);   // transparent corner
  EXPECT_EQ(GetPixel(mem, 16, 3), kWhite);  // the page

  // Twice as large in a 32 to 64 mapping, placed by the viewport origin.
  HDC big = CreateCompatibleDC(nullptr);
  // The doubled icon covers pixels 1 to 64, which leaves a green margin on every side.
  HBITMAP picture = CreateBitmap(68, 68, 1, 32, nullptr);
  HGDIOBJ before = SelectObject(big, picture);
  RECT panel{0, 0, 68, 68};
  FillRect(big, &panel, green);
  SetMapMode(big, MM_ANISOTROPIC);
  SetWindowExtEx(big, 32, 32, nullptr);
  SetViewportExtEx(big, 64, 64, nullptr);
  SetViewportOrgEx(big, 1, 1, nullptr);
  EXPECT_TRUE(DrawIcon(big, 0, 0, icon));
  SetMapMode(big, MM_TEXT);
  SetViewportOrgEx(big, 0, 0, nullptr);
  // Icon pixel = (device - 1) / 2, rounded down: (12, 8) gives (5, 3) and (13, 7) gives (6, 3), so
  // neighbours on the doubled grid tell an offset error.
  EXPECT_EQ(GetPixel(big, 12, 8), kGreen);   // icon pixel (5, 3): transparent
  EXPECT_EQ(GetPixel(big, 13, 7), kWhite);   // icon pixel (6, 3): the page, not a text line
  EXPECT_EQ(GetPixel(big, 50, 60), kWhite);  // icon pixel (24, 29)
  // (66 - 1) / 2 = 32 is one past the icon's last pixel, 31, so the background must remain.
  EXPECT_EQ(GetPixel(big, 66, 66), kGreen);
  SelectObject(big, before);
  DeleteDC(big);
  DeleteObject(picture);
  DeleteObject(green);
}

}  // namespace
}  // namespace wintest
