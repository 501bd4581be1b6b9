/*
 * Checks the arithmetic that places MDI children, and the order in which child windows are walked.
 * The layout functions take plain rectangles and counts, so their tests need no windows and
 * compare exact edges. The walking test builds a small tree of real windows and goes through it
 * with GetWindow and EnumChildWindows.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/win/mdi/MdiLayout.h"
#include "tests/platform/win/WindowFixture.h"

using namespace win;
using namespace win::detail::mdi;

namespace {

// Nested vectors compare by value, and a failed expectation prints their numbers.
std::vector<std::vector<LONG>> Flat(const std::vector<RECT>& rects) {
  std::vector<std::vector<LONG>> out;
  for (const RECT& r : rects) out.push_back({r.left, r.top, r.right, r.bottom});
  return out;
}

using ChildWindowsTest = wintest::WindowFixture;

}  // namespace

TEST(MdiLayout, TilesCascadesAndIcons) {
  const RECT square{0, 0, 100, 100};
  // Three columns at most side by side; then a near-square grid, extra windows on the right.
  EXPECT_EQ(Flat(TileRects(square, 3, true)),
            (std::vector<std::vector<LONG>>{{0, 0, 33, 100}, {33, 0, 66, 100}, {66, 0, 100, 100}}));
  // Five windows in three columns make one row each with two left over, and those go to the last
  // two columns. A column is 100 / 3 = 33 wide, and the last one runs on to 100 to take up the
  // rounding.
  EXPECT_EQ(Flat(TileRects(square, 5, true)), (std::vector<std::vector<LONG>>{{0, 0, 33, 100},
                                                                              {33, 0, 66, 50},
                                                                              {33, 50, 66, 100},
                                                                              {66, 0, 100, 50},
                                                                              {66, 50, 100, 100}}));
  // With false the windows are stacked, and the area's own corner is kept: 100 / 2 = 50, so the
  // split falls at 20 + 50 = 70.
  EXPECT_EQ(Flat(TileRects(RECT{10, 20, 110, 120}, 2, false)),
            (std::vector<std::vector<LONG>>{{10, 20, 110, 70}, {10, 70, 110, 120}}));
  EXPECT_TRUE(TileRects(square, 0, true).empty());

  // Steps while a window keeps half the area, then from the corner again.
  EXPECT_EQ(Flat(CascadeRects(RECT{0, 0, 200, 100}, 4, 22)),
            (std::vector<std::vector<LONG>>{
                {0, 0, 156, 56}, {22, 22, 178, 78}, {44, 44, 200, 100}, {0, 0, 156, 56}}));
  // One step of 22 would leave 8 of 30, less than half, so no step is taken and both windows fill
  // the area.
  EXPECT_EQ(Flat(CascadeRects(RECT{0, 0, 30, 30}, 2, 22)),
            (std::vector<std::vector<LONG>>{{0, 0, 30, 30}, {0, 0, 30, 30}}));

  // Two icons of 160 fit across 400, so index 2 begins a second row above the first, with its
  // bottom at 300 - 22 = 278.
  const SIZE icon{160, 22};
  const RECT area{0, 0, 400, 300};
  EXPECT_EQ(Flat({IconRect(area, 0, icon), IconRect(area, 2, icon)}),
            (std::vector<std::vector<LONG>>{{0, 278, 160, 300}, {0, 256, 160, 278}}));
  // Three icons need two rows, 2 * 22 = 44.
  EXPECT_EQ(IconRowsHeight(area, 3, icon), 44);
  EXPECT_EQ(IconRowsHeight(area, 0, icon), 0);
}

TEST_F(ChildWindowsTest, AreWalkedInZOrder) {
  HWND top = Top();
  HWND a = Child(top, 1), b = Child(top, 2);  // b is made last, so it stands in front
  HWND inner = Child(a, 3);
  EXPECT_EQ(GetWindow(top, GW_CHILD), b);
  EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), a);
  EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), nullptr);
  EXPECT_EQ(GetWindow(a, GW_HWNDPREV), b);
  EXPECT_EQ(GetWindow(a, GW_HWNDFIRST), b);
  EXPECT_EQ(GetWindow(b, GW_HWNDLAST), a);
  // Static so that the lambdas can use it without a capture; one with a capture wouldn't convert
  // to the callback pointer.
  static std::vector<HWND> seen;
  seen.clear();
  EnumChildWindows(
      top, [](HWND h, LPARAM) { return seen.push_back(h), TRUE; }, 0);
  // The walk goes below direct children: inner follows its parent a, while GetWindow above stays
  // among siblings.
  EXPECT_EQ(seen, (std::vector<HWND>{b, a, inner}));
  seen.clear();
  EnumChildWindows(
      top, [](HWND h, LPARAM) { return seen.push_back(h), FALSE; }, 0);
  // Returning FALSE stops the walk after the first window.
  EXPECT_EQ(seen.size(), 1u);
}
