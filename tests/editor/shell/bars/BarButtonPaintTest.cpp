// A bar button's face in each state, drawn on a memory canvas as the painting steps give it,
// and the image strip's transparency.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/shell/bars/BarButton.h"
#include "editor/shell/bars/BarColors.h"
#include "editor/shell/bars/BitmapStrip.h"
#include "platform/win/Gui.h"
#include "resources/ProgramResources.h"

using win::RGB;

namespace {

constexpr win::COLORREF kGrey = RGB(192, 192, 192);

class BarButtonPaint : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(resources::InstallProgramResources("vexa32", error)) << error;
    strip = std::make_unique<BitmapStrip>(75, 18, 18, 21, kGrey);
    disabled = std::make_unique<BitmapStrip>(76, 18, 18, 21, kGrey);
    ASSERT_NE(strip->Handle(), nullptr);
    dc = win::CreateCompatibleDC(nullptr);
    bitmap = win::CreateBitmap(23, 23, 1, 32, nullptr);
    old = win::SelectObject(dc, bitmap);
  }
  void TearDown() override {
    win::SelectObject(dc, old);
    win::DeleteObject(bitmap);
    win::DeleteDC(dc);
  }
  void Paint(std::uint32_t state, int image = 0) {
    PaintBarButton(dc, 23, 23, state, image, strip.get(), disabled.get());
  }
  win::COLORREF At(int x, int y) { return win::GetPixel(dc, x, y); }

  std::unique_ptr<BitmapStrip> strip, disabled;
  win::HDC dc = nullptr;
  win::HBITMAP bitmap = nullptr;
  win::HGDIOBJ old = nullptr;
};

}  // namespace

// Cell 0 (a page) has its black top-left corner at (4, 1) in the cell; it lands at
// (4 + d, 1 + d) for the state's image offset d.
TEST_F(BarButtonPaint, FacesAndImageOffsetsByState) {
  const BarColors& c = GetBarColors();
  const win::COLORREF black = RGB(0, 0, 0);
  struct Case {
    std::uint32_t state;
    int d;
    win::COLORREF left, top, right, bottom, inner;  // (0,9) (9,0) (22,9) (9,22) (1,9)
  };
  const Case cases[] = {
      {0, 1, c.highlight, c.highlight, c.shadow, c.shadow, c.face},
      {BarButton::Disabled | BarButton::Pressed | BarButton::Checked, 1, c.highlight, c.highlight,
       c.shadow, c.shadow, c.face},
      {BarButton::Checked | BarButton::Toggle, 2, c.shadow, c.shadow, c.face, c.face, c.face},
      {BarButton::Pressed, 2, c.shadow, c.shadow, c.face, c.face, c.face},
      {BarButton::Pressed | BarButton::Toggle, 3, c.shadow, c.shadow, c.face, c.face, c.shadow},
      {BarButton::Pressed | BarButton::RadioMember, 3, c.shadow, c.shadow, c.face, c.face,
       c.shadow},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.state);
    Paint(k.state);
    EXPECT_EQ(At(0, 9), k.left);
    EXPECT_EQ(At(9, 0), k.top);
    EXPECT_EQ(At(22, 9), k.right);
    EXPECT_EQ(At(9, 22), k.bottom);
    EXPECT_EQ(At(1, 9), k.inner);
    bool isDisabled = k.state & BarButton::Disabled;
    // The disabled strip draws the page's outline grey.
    EXPECT_EQ(At(4 + k.d, 1 + k.d), isDisabled ? RGB(128, 128, 128) : black);
    // One pixel up and left of the corner is outside the page: the face shows through.
    EXPECT_EQ(At(3 + k.d, 1 + k.d), c.face);
  }
}

TEST_F(BarButtonPaint, AnIndexPastTheStripShowsCellZero) {
  Paint(0, 0);
  win::COLORREF first[18];
  for (int x = 0; x < 18; ++x) first[x] = At(1 + x, 10);
  Paint(0, 21);
  for (int x = 0; x < 18; ++x) EXPECT_EQ(At(1 + x, 10), first[x]) << x;
  EXPECT_EQ(strip->CellOffset(20), 360);
  EXPECT_EQ(strip->CellOffset(21), 0);
}

// Drawn by mask AND and strip OR on any background, the strip's grey pixels show that
// background and every other pixel shows the picture; the strip itself is black there.
TEST_F(BarButtonPaint, StripGreyIsTransparent) {
  win::HBITMAP source = win::LoadBitmap(nullptr, win::MAKEINTRESOURCEA(75));
  win::HDC sourceDc = win::CreateCompatibleDC(nullptr);
  win::HGDIOBJ oldSource = win::SelectObject(sourceDc, source);
  win::HDC target = win::CreateCompatibleDC(nullptr);
  win::HBITMAP canvas = win::CreateBitmap(378, 18, 1, 32, nullptr);
  win::HGDIOBJ oldCanvas = win::SelectObject(target, canvas);
  win::RECT all{0, 0, 378, 18};
  win::HBRUSH red = win::CreateSolidBrush(RGB(255, 0, 0));
  win::FillRect(target, &all, red);
  win::DeleteObject(red);
  win::HDC maskDc = win::CreateCompatibleDC(nullptr);
  win::HGDIOBJ oldMask = win::SelectObject(maskDc, strip->Mask()->Handle());
  win::HDC stripDc = win::CreateCompatibleDC(nullptr);
  win::HGDIOBJ oldStrip = win::SelectObject(stripDc, strip->Handle());
  win::BitBlt(target, 0, 0, 378, 18, maskDc, 0, 0, win::SRCAND);
  win::BitBlt(target, 0, 0, 378, 18, stripDc, 0, 0, win::SRCPAINT);
  int transparent = 0;
  for (int y = 0; y < 18; ++y)
    for (int x = 0; x < 378; ++x) {
      win::COLORREF drawn = win::GetPixel(sourceDc, x, y);
      bool clear = drawn == kGrey;
      transparent += clear;
      ASSERT_EQ(win::GetPixel(target, x, y), clear ? RGB(255, 0, 0) : drawn) << x << "," << y;
      ASSERT_EQ(win::GetPixel(maskDc, x, y), clear ? RGB(255, 255, 255) : RGB(0, 0, 0));
      if (clear) {
        ASSERT_EQ(win::GetPixel(stripDc, x, y), RGB(0, 0, 0));
      }
    }
  EXPECT_GT(transparent, 0);
  for (auto [dc, previous] : {std::pair{sourceDc, oldSource}, std::pair{target, oldCanvas},
                              std::pair{maskDc, oldMask}, std::pair{stripDc, oldStrip}}) {
    win::SelectObject(dc, previous);
    win::DeleteDC(dc);
  }
  win::DeleteObject(canvas);
  win::DeleteObject(source);
}
