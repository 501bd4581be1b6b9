#include <gtest/gtest.h>

#include "platform/kit/Frame.h"
#include "platform/kit/Layout.h"
#include "platform/kit/Pane.h"
#include "tests/platform/kit/KitFixture.h"

using namespace win;

namespace {

class LayoutTest : public kittest::KitFixture {};

RECT PlaceOf(const kit::Window& w) {
  RECT r;
  GetWindowRect(w.Handle(), &r);
  POINT tl{r.left, r.top};
  ScreenToClient(GetParent(w.Handle()), &tl);
  return RECT{tl.x, tl.y, tl.x + (r.right - r.left), tl.y + (r.bottom - r.top)};
}

void ExpectRect(const RECT& r, int l, int t, int rr, int b) {
  EXPECT_EQ(r.left, l);
  EXPECT_EQ(r.top, t);
  EXPECT_EQ(r.right, rr);
  EXPECT_EQ(r.bottom, b);
}

TEST_F(LayoutTest, MarginsTakeStripsInOrderAndTheRestIsShared) {
  kit::MarginSizer fill(kit::ZGRAV_FILL, 0);
  kit::Frame frame(nullptr, WS_OVERLAPPEDWINDOW | WS_VISIBLE, "Frame");
  frame.Move(0, 0, 400, 300);
  RECT c = frame.ClientRect();
  auto bar = [&](int gravity, int thickness) {
    return std::make_unique<kit::MarginBar>(
        &frame, std::make_unique<kit::MarginSizer>(gravity, thickness), WS_VISIBLE);
  };
  auto toolbar = bar(kit::ZGRAV_TOP, 28);
  auto status = bar(kit::ZGRAV_BOTTOM, 20);
  auto left = bar(kit::ZGRAV_LEFT, 30);
  auto right = bar(kit::ZGRAV_RIGHT, 10);
  kit::Pane client(&frame, WS_VISIBLE);
  frame.GetLayout().Add(&fill, &client);
  frame.Relayout();
  ExpectRect(PlaceOf(*toolbar), 0, 0, c.right, 28);
  ExpectRect(PlaceOf(*status), 0, c.bottom - 20, c.right, c.bottom);
  ExpectRect(PlaceOf(*left), 0, 28, 30, c.bottom - 20);
  ExpectRect(PlaceOf(*right), c.right - 10, 28, c.right, c.bottom - 20);
  ExpectRect(PlaceOf(client), 30, 28, c.right - 10, c.bottom - 20);

  // Hiding a bar gives its strip to the client; showing puts it last in the layout.
  toolbar->Hide();
  EXPECT_FALSE(IsWindowVisible(toolbar->Handle()));
  ExpectRect(PlaceOf(client), 30, 0, c.right - 10, c.bottom - 20);
  status->Hide();
  toolbar->Show();
  ExpectRect(PlaceOf(client), 30, 28, c.right - 10, c.bottom);
  status->Show();
  ExpectRect(PlaceOf(client), 30, 28, c.right - 10, c.bottom - 20);
  ExpectRect(PlaceOf(*status), 30, c.bottom - 20, c.right - 10, c.bottom);

  // A size change lays the frame out again; a bar deleted leaves its space.
  frame.Move(0, 0, 500, 400);
  c = frame.ClientRect();
  ExpectRect(PlaceOf(*status), 30, c.bottom - 20, c.right - 10, c.bottom);
  left.reset();
  right.reset();
  ExpectRect(PlaceOf(client), 0, 28, c.right, c.bottom - 20);
}

TEST_F(LayoutTest, PlainSizersKeepTheirRectangleAndMarginsNeverOverflow) {
  kit::Frame frame(nullptr, WS_OVERLAPPEDWINDOW | WS_VISIBLE, "Frame");
  frame.Move(0, 0, 200, 100);
  RECT c = frame.ClientRect();
  kit::Pane fixed(&frame, WS_VISIBLE), huge(&frame, WS_VISIBLE), child(&frame, WS_VISIBLE);
  kit::zSizer plain(5, 6, 50, 20);
  kit::MarginSizer tooThick(kit::ZGRAV_LEFT, 10000);
  EXPECT_EQ(plain.Gravity(), kit::ZGRAV_NONE);
  frame.GetLayout().Add(&plain, &fixed);
  frame.GetLayout().Add(&tooThick, &huge);
  frame.Relayout();
  ExpectRect(PlaceOf(fixed), 5, 6, 55, 26);
  ExpectRect(PlaceOf(huge), 0, 0, c.right, c.bottom);
  ExpectRect(frame.GetLayout().Remaining(), c.right, 0, c.right, c.bottom);

  // The fill layout keeps one child filling its parent.
  kit::Pane inner(&child, WS_VISIBLE);
  child.SetLayout(std::make_unique<kit::FillLayout>(&inner));
  child.Move(0, 0, 120, 80);
  RECT r;
  GetWindowRect(inner.Handle(), &r);
  RECT cc = child.ClientRect();
  EXPECT_EQ(r.right - r.left, cc.right);
  EXPECT_EQ(r.bottom - r.top, cc.bottom);
}

}  // namespace
