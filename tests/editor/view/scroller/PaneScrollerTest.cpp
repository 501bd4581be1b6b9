/*
 * Checks the scroller's arithmetic and its effect on a real window's scroll bars. The fixture
 * builds a window, lays a scroller with a fixed cell size over it, and each test sets an extent
 * where it needs one, moves the view through a public call and compares position, range or thumb
 * with worked numbers. Positions count cells, while the bars hold at most 32767, so long documents
 * are scaled between the two. Ranges follow from extent and page size, so both must be set before
 * a position means anything.
 */
#include "editor/view/scroller/PaneScroller.h"

#include <gtest/gtest.h>

#include "platform/win/Gui.h"
#include "platform/win/input/InputEvents.h"
#include "platform/win/window/WindowObject.h"

using namespace win;

namespace {

// Passes everything to the default procedure, so bar messages never reach the scroller and the
// tests call its handlers directly.
LRESULT Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

// A 640x300 client window with both bars and a scroller of 8x16 cells over it.
class PaneScrollerTest : public testing::Test {
 protected:
  void SetUp() override {
    WNDCLASSA wc;
    wc.lpfnWndProc = &Proc;
    wc.lpszClassName = "ScrollerHost";
    RegisterClassA(&wc);
    hwnd = CreateWindowExA(0, "ScrollerHost", "", WS_VISIBLE | WS_HSCROLL | WS_VSCROLL, 0, 0, 700,
                           400, nullptr, nullptr, nullptr, nullptr);
    // A fatal failure in SetUp makes gtest skip the test body, so the tests use the scroller
    // without checking it.
    ASSERT_NE(hwnd, nullptr);
    scroller = std::make_unique<PaneScroller>(hwnd);
    scroller->SetUnitSize(8, 16);
    scroller->SetClientSize(640, 300);
  }
  void TearDown() override {
    // The scroller was given this window's handle, so it goes before the window does.
    scroller.reset();
    DestroyWindow(hwnd);
  }
  void Extent(int columns, int lines) {
    scroller->SetExtent(columns, lines);
    scroller->UpdateRanges();
  }
  // Reads the bar itself rather than the scroller, so a thumb that was never passed on to the
  // window shows up.
  int Thumb(int bar) { return GetScrollPos(hwnd, bar); }

  HWND hwnd = nullptr;
  std::unique_ptr<PaneScroller> scroller;
};

TEST_F(PaneScrollerTest, PagesRangesAndVisibleCells) {
  EXPECT_EQ(scroller->pageY, 17);  // (301 / 16) - 1
  EXPECT_EQ(scroller->pageX, 25);  // ((641 / 8) / 3) - 1
  struct Case {
    int columns, lines, rangeX, rangeY, barMax;
  };
  // The vertical range is the lines less the page of 17, not below 0: 1000 gives 983 and 10 gives
  // 0. The bar's maximum follows it only up to 32767, so 40017 lines give a range of 40000 but a
  // capped bar.
  for (Case c : {Case{10, 10, 0, 0, 0}, Case{200, 1000, 188, 983, 983},
                 Case{100, 40017, 88, 40000, 32767}}) {
    Extent(c.columns, c.lines);
    EXPECT_EQ(scroller->rangeX, c.rangeX);
    EXPECT_EQ(scroller->rangeY, c.rangeY);
    int low = -1, high = -1;
    GetScrollRange(hwnd, SB_VERT, &low, &high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, c.barMax);
  }
  EXPECT_EQ(scroller->firstColumn, 0);
  EXPECT_EQ(scroller->lastColumn, 79);
  EXPECT_EQ(scroller->lastLine, 17);  // the partly visible 19th row is not counted
}

TEST_F(PaneScrollerTest, ThumbsAreScaledPast32767) {
  Extent(100, 40017);  // range y 40000
  scroller->ScrollTo(0, 20000);
  scroller->UpdateThumbs();
  // 20000 * 32767 / 40000 is 16383.5, cut to 16383. Going back, 16384 * 40000 / 32767 is cut to
  // 20000, so a round trip may differ by one thumb step.
  EXPECT_EQ(Thumb(SB_VERT), 16383);
  scroller->OnVScroll(SB_THUMBPOSITION, 32767);
  EXPECT_EQ(scroller->positionY, 40000);
  scroller->OnVScroll(SB_THUMBTRACK, 16384);
  EXPECT_EQ(scroller->positionY, 20000);
  EXPECT_EQ(Thumb(SB_VERT), 16384);  // the raw track position
  // A range of millions: the product needs 64 bits.
  EXPECT_EQ(Scroller::ThumbOf(999983, 999983), 32767);
  EXPECT_EQ(Scroller::PositionOfThumb(32767, 999983), 999983);
  // A range that fits the bar is not scaled, so thumb and position are the same number.
  EXPECT_EQ(Scroller::ThumbOf(1000, 30000), 1000);
}

TEST_F(PaneScrollerTest, RequestsAndTheirAnswers) {
  Extent(200, 1000);
  struct Case {
    bool vertical;
    int request, startX, startY, answer, x, y;
  };
  // The answer is not simply whether the view moved: a vertical page request at either end gives
  // 0, yet a line up at the top and a horizontal page at the right end give 1 without moving.
  for (Case c :
       {Case{true, SB_LINEDOWN, 0, 0, 1, 0, 1}, Case{true, SB_LINEUP, 0, 0, 1, 0, 0},
        Case{true, SB_PAGEDOWN, 0, 0, 1, 0, 17}, Case{true, SB_PAGEUP, 0, 0, 0, 0, 0},
        Case{true, SB_PAGEDOWN, 0, 983, 0, 0, 983}, Case{true, SB_BOTTOM, 0, 5, 1, 0, 983},
        Case{true, SB_TOP, 0, 5, 1, 0, 0}, Case{true, 8, 0, 5, 1, 0, 5},
        Case{false, SB_PAGEDOWN, 0, 0, 1, 25, 0}, Case{false, SB_PAGEDOWN, 188, 0, 1, 188, 0},
        Case{false, SB_PAGEUP, 10, 0, 1, 0, 0}, Case{false, SB_LINEDOWN, 0, 0, 1, 1, 0}}) {
    scroller->ScrollTo(c.startX, c.startY);
    int answer = c.vertical ? scroller->OnVScroll(c.request, 0) : scroller->OnHScroll(c.request, 0);
    EXPECT_EQ(answer, c.answer) << c.request;
    EXPECT_EQ(scroller->positionX, c.x) << c.request;
    EXPECT_EQ(scroller->positionY, c.y) << c.request;
  }
}

TEST_F(PaneScrollerTest, KeepVisibleEntersAtTheNearestEdge) {
  Extent(400, 1000);
  struct Case {
    int column, line, startTop, startLeft;
    bool scrolls;
    int top, left;
  };
  for (Case c : {Case{5, 10, 0, 0, false, 0, 0}, Case{5, 30, 0, 0, true, 13, 0},
                 Case{5, 2, 20, 0, true, 2, 0}, Case{5, 0, 1, 0, true, 0, 0},
                 Case{100, 5, 0, 0, true, 0, 21}, Case{3, 5, 0, 30, true, 0, 3},
                 Case{5, 999, 0, 0, true, 983, 0}}) {
    scroller->ScrollTo(c.startLeft, c.startTop);
    scroller->UpdateRanges();
    EXPECT_EQ(scroller->EnsureVisible(c.column, c.line), c.scrolls) << c.line;
    EXPECT_EQ(scroller->positionY, c.top) << c.line;
    EXPECT_EQ(scroller->positionX, c.left) << c.line;
  }
  // The hold uses itself up: it suppresses one call, which clears it, and the same request then
  // scrolls.
  scroller->holdView = 1;
  EXPECT_FALSE(scroller->EnsureVisible(0, 500));
  EXPECT_EQ(scroller->holdView, 0);
  EXPECT_TRUE(scroller->EnsureVisible(0, 500));
}

TEST_F(PaneScrollerTest, Conversions) {
  scroller->SetMargin(3, 0, true);
  EXPECT_EQ(scroller->PointToCell({-5, -40}).x, 0);
  EXPECT_EQ(scroller->PointToCell({-5, -40}).y, 0);
  // The margin is not taken off here: 17 / 8 gives 2, where 14 / 8 would give 1. CellToClient does
  // add it, 3 * 8 + 3 = 27.
  EXPECT_EQ(scroller->PointToCell({17, 33}).x, 2);
  EXPECT_EQ(scroller->PointToCell({17, 33}).y, 2);
  EXPECT_EQ(scroller->PixelsToCells(640, 300).x, 80);
  EXPECT_EQ(scroller->CellsToPixels(3, 4).y, 64);
  EXPECT_EQ(scroller->CellToClient(3, 4).x, 27);
  EXPECT_EQ(scroller->scrollRect.left, 3);
  EXPECT_EQ(scroller->useScrollRect, 1);
  // Far right and far down: no cap at 32767 pixels.
  EXPECT_EQ(scroller->CellsToPixels(100000, 3000000).x, 800000);
  EXPECT_EQ(scroller->CellsToPixels(100000, 3000000).y, 48000000);
  // Without a unit size a pixel counts as one cell.
  PaneScroller unitless(nullptr);
  EXPECT_EQ(unitless.PixelsToCells(7, 9).x, 7);
}

TEST_F(PaneScrollerTest, DragStepsGrowWithTheDistance) {
  Extent(400, 1000);
  scroller->SetPageSizeFromExtent(640, 30 * 16 + 15);  // page y 30
  scroller->ScrollTo(0, 100);
  POINT origin{0, 0};
  ClientToScreen(hwnd, &origin);
  RECT client{};
  GetClientRect(hwnd, &client);
  // Distances are measured from the window's real lower edge, not from the height of 300 told to
  // the scroller.
  const int bottom = client.bottom;
  struct Case {
    int x, y, answer, moveY, moveX;
  };
  // Inside the window nothing moves and the answer is 0. Below it 3 pixels give one line, 12 give
  // two, and 300 give 30, a whole page. Leaving at the top or left gives negative steps.
  for (Case c : {Case{100, bottom + 12, 1, 2, 0}, Case{100, bottom + 3, 1, 1, 0},
                 Case{100, bottom + 300, 1, 30, 0}, Case{100, -1, 1, -1, 0}, Case{100, 50, 0, 0, 0},
                 Case{-20, 50, 1, 0, -4}}) {
    scroller->ScrollTo(50, 100);
    // The cursor is placed in screen coordinates, so the client origin is added to each case.
    input::SetCursorPosition({origin.x + c.x, origin.y + c.y});
    EXPECT_EQ(scroller->AutoScroll(), c.answer) << c.y;
    EXPECT_EQ(scroller->positionY - 100, c.moveY) << c.y;
    EXPECT_EQ(scroller->positionX - 50, c.moveX) << c.x;
  }
}

TEST_F(PaneScrollerTest, AScrollWhilePaintingWaitsForTheEndOfThePaint) {
  Extent(400, 1000);
  scroller->BeginPaint();
  scroller->ScrollTo(0, 40);
  // The position must stay put during the paint, or rows drawn before and after the call would
  // belong to different views.
  EXPECT_EQ(scroller->positionY, 0);
  EXPECT_TRUE(scroller->ScrollPending());
  scroller->EndPaint();
  EXPECT_EQ(scroller->positionY, 40);
  EXPECT_EQ(scroller->lastMoveY, 40);
}

}  // namespace
