#include <gtest/gtest.h>

#include "platform/kit/DisplayContext.h"
#include "platform/kit/Frame.h"
#include "platform/kit/Pane.h"
#include "tests/platform/kit/KitFixture.h"

using namespace win;

namespace {

class PaintTest : public kittest::KitFixture {};

COLORREF PixelOf(HWND hwnd, int x, int y) {
  HDC dc = GetDC(hwnd);
  COLORREF c = GetPixel(dc, x, y);
  ReleaseDC(hwnd, dc);
  return c;
}

// Its first paint scrolls its content (keeping a cursor visible) and updates at once, which
// paints again inside; the outer paint then goes on with its own context as it left it.
struct ScrollingPane : kit::Pane {
  int depth = 0, paints = 0;
  bool scrolled = false;
  explicit ScrollingPane(kit::Window* p) : kit::Pane(p, WS_VISIBLE) {}
  int OnPaint(kit::DisplayContext& display) override {
    ++paints;
    ++depth;
    HDC dc = display.Lock();
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HGDIOBJ old = SelectObject(dc, red);
    if (!scrolled) {
      scrolled = true;
      ScrollWindow(Handle(), 0, -10, nullptr, nullptr);
      Invalidate(false);
      Update();
    }
    // Still the outer paint's context, brush and all (the nested one is closed by now).
    EXPECT_EQ(display.Handle(), dc);
    PatBlt(dc, 0, 0, 20, 20, PATCOPY);
    if (depth == 2) {
      HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
      SelectObject(dc, blue);
      PatBlt(dc, 40, 0, 20, 20, PATCOPY);
      SelectObject(dc, red);
      DeleteObject(blue);
    }
    SelectObject(dc, old);
    DeleteObject(red);
    display.Unlock();
    --depth;
    return 1;
  }
};

TEST_F(PaintTest, APaintThatScrollsAndPaintsAgainInsideKeepsItsOwnContext) {
  kit::Frame frame(nullptr, WS_OVERLAPPEDWINDOW | WS_VISIBLE, "Frame");
  ScrollingPane pane(&frame);
  pane.Move(0, 0, 100, 100);
  Pump();
  EXPECT_EQ(pane.paints, 2);
  EXPECT_FALSE(pane.Display().Locked());
  EXPECT_EQ(pane.Display().Handle(), nullptr);
  EXPECT_EQ(PixelOf(pane.Handle(), 5, 5), RGB(255, 0, 0));
  EXPECT_EQ(PixelOf(pane.Handle(), 45, 5), RGB(0, 0, 255));

  // Outside a paint a lock takes a context of its own; locks nest and restore.
  HDC dc = pane.Display().Lock();
  ASSERT_NE(dc, nullptr);
  SetTextColor(dc, RGB(1, 2, 3));
  EXPECT_EQ(pane.Display().Lock(), dc);
  SetTextColor(dc, RGB(9, 9, 9));
  pane.Display().Unlock();
  EXPECT_EQ(GetTextColor(dc), RGB(1, 2, 3));
  pane.Display().Unlock();
  EXPECT_FALSE(pane.Display().Locked());
}

}  // namespace
