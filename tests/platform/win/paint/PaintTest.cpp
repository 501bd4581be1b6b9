#include "tests/platform/win/WindowFixture.h"

using namespace win;

namespace wintest {
namespace {

constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kWhite = RGB(255, 255, 255);

class PaintTest : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    top = Top();
    pane = Child(top, 1, WS_VISIBLE | WS_VSCROLL, "Recorder", RECT{0, 0, 116, 100});
    Pump();
    log.clear();
  }
  COLORREF Pixel(int x, int y) { return detail::Find(pane)->image.GetPixel(x, y); }
  void Fill(HDC dc, RECT r, COLORREF c) {
    HBRUSH b = CreateSolidBrush(c);
    FillRect(dc, &r, b);
    DeleteObject(b);
  }
  HWND top = nullptr;
  HWND pane = nullptr;
};

TEST_F(PaintTest, InvalidAreaBecomesOnePaintClippedToIt) {
  RECT a{0, 0, 10, 10}, b{20, 20, 30, 30};
  InvalidateRect(pane, &a, FALSE);
  InvalidateRect(pane, &b, TRUE);
  RECT painted{}, clip{};
  int paints = 0;
  bool erased = false;
  handler = [&](HWND hwnd, UINT m, WPARAM, LPARAM, LRESULT&) {
    if (hwnd == pane && m == WM_ERASEBKGND) erased = true;
    if (hwnd != pane || m != WM_PAINT) return false;
    ++paints;
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    painted = ps.rcPaint;
    GetClipBox(dc, &clip);
    RECT everything{0, 0, 100, 100};
    Fill(dc, everything, kRed);  // only the invalid part takes it
    EndPaint(hwnd, &ps);
    return true;
  };
  Pump();
  EXPECT_EQ(paints, 1);
  EXPECT_TRUE(erased);
  EXPECT_TRUE(EqualRect(&painted, &clip));
  EXPECT_EQ(painted.left, 0);
  EXPECT_EQ(painted.bottom, 30);
  EXPECT_EQ(Pixel(5, 5), kRed);
  EXPECT_EQ(Pixel(50, 50), kWhite);
  RECT none;
  EXPECT_FALSE(GetUpdateRect(pane, &none, FALSE));
}

TEST_F(PaintTest, UpdateWindowPaintsAtOnceValidateRectPreventsIt) {
  InvalidateRect(pane, nullptr, FALSE);
  UpdateWindow(pane);
  EXPECT_EQ(Of(pane, WM_PAINT).size(), 1u);
  // Updating the parent paints the children at once as well.
  InvalidateRect(pane, nullptr, FALSE);
  UpdateWindow(top);
  EXPECT_EQ(Of(pane, WM_PAINT).size(), 2u);
  log.clear();
  InvalidateRect(pane, nullptr, FALSE);
  RECT upper{0, 0, 100, 60};
  ValidateRect(pane, &upper);
  RECT left;
  GetUpdateRect(pane, &left, FALSE);
  EXPECT_EQ(left.top, 60);
  ValidateRect(pane, nullptr);
  Pump();
  EXPECT_TRUE(Of(pane, WM_PAINT).empty());
  // Hidden windows are not painted.
  ShowWindow(pane, SW_HIDE);
  InvalidateRect(pane, nullptr, FALSE);
  Pump();
  EXPECT_TRUE(Of(pane, WM_PAINT).empty());
}

TEST_F(PaintTest, DrawingOutsidePaintStaysOnTheBackingImage) {
  HDC dc = GetDC(pane);
  Fill(dc, RECT{0, 0, 100, 100}, kBlue);
  ReleaseDC(pane, dc);
  Pump();
  EXPECT_EQ(Pixel(99, 99), kBlue);
  EXPECT_TRUE(Of(pane, WM_PAINT).empty());
}

TEST_F(PaintTest, ScrollWindowMovesPixelsInvalidatesTheUncoveredStripAndCarriesTheCaret) {
  HDC dc = GetDC(pane);
  for (int line = 0; line < 10; ++line)
    Fill(dc, RECT{0, line * 10, 100, line * 10 + 10}, RGB(line * 20, 0, 0));
  ReleaseDC(pane, dc);
  CreateCaret(pane, nullptr, 2, 10);
  SetCaretPos(30, 50);
  // Content moves up by two lines, below a 3-pixel strip that stays.
  RECT scroll{0, 3, 100, 100};
  ScrollWindow(pane, 0, -20, &scroll, &scroll);
  EXPECT_EQ(Pixel(50, 30), RGB(100, 0, 0));  // line 5 now at line 3
  EXPECT_EQ(Pixel(50, 1), RGB(0, 0, 0));     // the unscrolled strip
  RECT inv;
  ASSERT_TRUE(GetUpdateRect(pane, &inv, FALSE));
  EXPECT_EQ(inv.top, 80);
  EXPECT_EQ(inv.bottom, 100);
  POINT caret;
  GetCaretPos(&caret);
  EXPECT_EQ(caret.y, 30);
  // A larger move than the area leaves everything to repaint.
  ValidateRect(pane, nullptr);
  ScrollWindow(pane, 0, 200, nullptr, nullptr);
  GetUpdateRect(pane, &inv, FALSE);
  EXPECT_EQ(inv.top, 0);
  EXPECT_EQ(inv.bottom, 100);
  DestroyCaret();
}

TEST_F(PaintTest, CaretHidesNestAndIsNeverDrawnIntoTheImage) {
  ASSERT_TRUE(CreateCaret(pane, nullptr, 2, 16));
  EXPECT_FALSE(detail::CaretShown());  // created hidden
  ShowCaret(pane);
  EXPECT_TRUE(detail::CaretShown());
  HideCaret(pane);
  HideCaret(pane);
  ShowCaret(pane);
  EXPECT_FALSE(detail::CaretShown());
  ShowCaret(pane);
  EXPECT_TRUE(detail::CaretShown());
  EXPECT_FALSE(ShowCaret(top));  // not its caret
  EXPECT_EQ(Pixel(0, 0), kWhite);
  DestroyWindow(pane);
  EXPECT_EQ(detail::CurrentCaret(), nullptr);
  EXPECT_FALSE(SetCaretPos(1, 1));
}

TEST_F(PaintTest, ScrollBarRangeAndPositionAreCutToTheirLimits) {
  SetScrollRange(pane, SB_VERT, 0, 40000, TRUE);
  int lo, hi;
  GetScrollRange(pane, SB_VERT, &lo, &hi);
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 32767);
  EXPECT_EQ(SetScrollPos(pane, SB_VERT, 20000, TRUE), 0);
  EXPECT_EQ(SetScrollPos(pane, SB_VERT, 99999, TRUE), 20000);
  EXPECT_EQ(GetScrollPos(pane, SB_VERT), 32767);
  SetScrollRange(pane, SB_VERT, 0, 10, TRUE);
  EXPECT_EQ(GetScrollPos(pane, SB_VERT), 10);
  // A request from the bar comes as WM_VSCROLL with a 16-bit thumb; the program's own
  // SetScrollPos never does.
  detail::PostScrollRequest(pane, SB_VERT, SB_THUMBTRACK, 7);
  Pump();
  auto requests = Of(pane, WM_VSCROLL);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(LOWORD(requests[0].wParam), SB_THUMBTRACK);
  EXPECT_EQ(HIWORD(requests[0].wParam), 7);
}

TEST_F(PaintTest, ResizingInvalidatesTheUncoveredPartAndDropsWhatFellOutside) {
  MoveWindow(pane, 0, 0, 216, 100, TRUE);
  RECT inv;
  ASSERT_TRUE(GetUpdateRect(pane, &inv, FALSE));
  EXPECT_EQ(inv.left, 100);
  EXPECT_EQ(inv.right, 200);
  // Shrunk again: what lay beyond the new edge is no longer invalid, so validating the
  // client area ends the painting.
  MoveWindow(pane, 0, 0, 66, 100, TRUE);
  RECT client;
  GetClientRect(pane, &client);
  EXPECT_FALSE(GetUpdateRect(pane, &inv, FALSE));
  InvalidateRect(pane, nullptr, FALSE);
  MoveWindow(pane, 0, 0, 36, 100, TRUE);
  GetClientRect(pane, &client);
  ValidateRect(pane, &client);
  EXPECT_FALSE(GetUpdateRect(pane, &inv, FALSE));
}

}  // namespace
}  // namespace wintest
