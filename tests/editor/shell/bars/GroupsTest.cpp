// Control groups on bars of a plain kit frame (no display): placement by gravity, refusals,
// showing one of a share group, radio rings and toggles, the status tick and the clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/shell/bars/BarButton.h"
#include "editor/shell/bars/BarTimer.h"
#include "editor/shell/bars/ClockPane.h"
#include "editor/shell/bars/ControlGroup.h"
#include "editor/shell/bars/StatusControlBar.h"
#include "editor/shell/bars/Toolbar.h"
#include "platform/kit/Application.h"
#include "platform/kit/Frame.h"
#include "platform/win/Gui.h"
#include "platform/win/backend/NullBackend.h"
#include "platform/win/input/InputEvents.h"
#include "platform/win/window/WindowObject.h"

namespace {

// Every test gets a fresh main frame on a null backend, so windows have handles, places and
// visibility without a display. Message boxes are collected by the backend instead of being shown.
class Groups : public testing::Test {
 protected:
  void SetUp() override {
    win::SetBackend(&backend);
    app = std::make_unique<kit::Application>(nullptr, nullptr, "", win::SW_SHOWNORMAL);
    frame = std::make_unique<kit::Frame>(nullptr, win::WS_OVERLAPPEDWINDOW, "Vexa");
    frame->Move(0, 0, 400, 200);
    app->SetMainWindow(frame.get());
    frame->Show();
  }
  void TearDown() override {
    // The order matters: the frame goes before the application that was given it as main window.
    // The backend is a member of this fixture, so it is detached last, once no window is left to
    // call it.
    frame.reset();
    app.reset();
    win::detail::ResetQueue();
    win::SetBackend(nullptr);
  }
  // Gives the window's place in its parent's client coordinates by subtracting the client origin
  // from the screen rectangle. The result can be compared directly with the corners passed to
  // Layout.
  static win::RECT PlaceOf(kit::Window* w) {
    win::RECT r;
    win::GetWindowRect(w->Handle(), &r);
    win::POINT origin{0, 0};
    win::ClientToScreen(win::GetParent(w->Handle()), &origin);
    return win::RECT{r.left - origin.x, r.top - origin.y, r.right - origin.x, r.bottom - origin.y};
  }
  win::NullBackend backend;
  std::unique_ptr<kit::Application> app;
  std::unique_ptr<kit::Frame> frame;
};

}  // namespace

TEST_F(Groups, ButtonsInARowShareABorderAndPanesKeepInsideTheirFrame) {
  Toolbar bar(frame.get(), kit::ZGRAV_TOP, 30);
  // Controls outlive their groups.
  std::vector<std::unique_ptr<BarButton>> buttons;
  RowGroup row(&bar, kit::ZGRAV_LEFT, 0);
  kit::zSizer size23(0, 0, 23, 23);
  for (int id : {1001, 1002, 1003}) {
    buttons.push_back(std::make_unique<BarButton>(&bar, size23, 0, id, 0));
    ASSERT_EQ(row.AddButton(buttons.back().get(), size23, "help"), 1);
  }
  // The two arguments are the top-left and bottom-right corners. Neighbours overlap by one pixel,
  // so three 23-pixel buttons take 3 * 23 - 2 = 67 pixels, less than the 69 on offer.
  row.Layout({10, 3}, {79, 27});
  EXPECT_EQ(row.Width(), 67);
  for (int i = 0; i < 3; ++i) {
    win::RECT r = PlaceOf(buttons[std::size_t(i)].get());
    // The step is 22, one less than the width, giving left edges at 10, 32 and 54.
    EXPECT_EQ(r.left, 10 + 22 * i);
    // Centred in the 24-pixel height with the odd pixel above the button: (24 - 23 + 1) / 2 = 1,
    // so the top is at 4.
    EXPECT_EQ(r.top, 3 + (27 - 3 - 23 + 1) / 2);
  }

  // A height of 0 is accepted here: the row's gravity fixes only the width, and the height comes
  // from the layout rectangle.
  kit::zSizer pane55(0, 0, 55, 0);
  BarPane pane(&bar, pane55, 0, "", 7);
  ShareGroup share(&bar, kit::ZGRAV_RIGHT, 1);
  ASSERT_EQ(share.AddWindow(&pane, pane55, nullptr), 1);
  share.Layout({200, 4}, {255, 26});
  win::RECT r = PlaceOf(&pane);
  // The pane lies one pixel inside at the left, right and top: 201 + 53 = 254 against a right edge
  // of 255. At the bottom it has no inset, as 5 + 21 = 26.
  EXPECT_EQ(r.left, 201);
  EXPECT_EQ(r.top, 5);
  EXPECT_EQ(r.right - r.left, 53);
  EXPECT_EQ(r.bottom - r.top, 26 - 4 - 1);
}

TEST_F(Groups, RefusalsShowTheirBoxesAndAddNothing) {
  Toolbar bar(frame.get(), kit::ZGRAV_BOTTOM, 24);
  // Two different reasons for refusal: this sizer is of the wrong type, while the next one has the
  // right type but a width of 0.
  kit::MarginSizer margin(kit::ZGRAV_TOP, 20);
  kit::zSizer noWidth(0, 0, 0, 10);
  BarPane pane(&bar, noWidth, 0, "", 5);
  RowGroup row(&bar, kit::ZGRAV_LEFT, 0);
  ShareGroup share(&bar, kit::ZGRAV_RIGHT, 1);
  EXPECT_EQ(row.AddWindow(&pane, margin, nullptr), 0);
  EXPECT_EQ(share.AddWindow(&pane, noWidth, nullptr), 0);
  EXPECT_EQ(row.Items().Count() + share.Items().Count(), 0);
  // The boxes are kept in call order, so index 0 belongs to the row and index 1 to the share
  // group.
  ASSERT_EQ(backend.Boxes().size(), 2u);
  EXPECT_EQ(backend.Boxes()[0].text, "Toolbar only supports use of zSizer");
  EXPECT_EQ(backend.Boxes()[0].caption, "Error - ControlGroup::add");
  EXPECT_EQ(backend.Boxes()[1].text,
            "For ZGRAV_LEFT or ZGRAV_RIGHT the control sizer must specify a width");
  EXPECT_EQ(backend.Boxes()[1].caption, "Error - ShareGroup::add");
}

TEST_F(Groups, ShowingOneItemOfAShareGroupHidesTheOthers) {
  Toolbar bar(frame.get(), kit::ZGRAV_BOTTOM, 24);
  kit::zSizer sizer(0, 0, 40, 0);
  BarPane a(&bar, sizer, 0, "a", 11), b(&bar, sizer, 0, "b", 12);
  ShareGroup share(&bar, kit::ZGRAV_RIGHT, 0);
  share.AddWindow(&a, sizer, nullptr);
  share.AddWindow(&b, sizer, nullptr);
  // Items are picked by window id, not by position: 12 is the second pane.
  EXPECT_EQ(share.ShowItem(12, 1), 1);
  EXPECT_FALSE(win::IsWindowVisible(a.Handle()));
  EXPECT_TRUE(win::IsWindowVisible(b.Handle()));
  // An unknown id returns 0 before anything is hidden, so the pane shown earlier stays visible.
  EXPECT_EQ(share.ShowItem(99, 1), 0);
  EXPECT_TRUE(win::IsWindowVisible(b.Handle()));
}

TEST_F(Groups, RadioRingsAndToggles) {
  Toolbar bar(frame.get(), kit::ZGRAV_TOP, 30);
  kit::zSizer sizer(0, 0, 23, 23);
  const std::uint32_t radio = BarButton::Toggle | BarButton::RadioMember;
  auto one = std::make_unique<BarButton>(&bar, sizer, radio | BarButton::Checked, 2001, 0);
  // The last argument links the new button into the ring of the first. Checking it then clears the
  // first, which started out checked.
  auto two = std::make_unique<BarButton>(&bar, sizer, radio, 2002, 0, one.get());
  two->SetChecked(1);
  EXPECT_FALSE(one->StateBits() & BarButton::Checked);
  EXPECT_TRUE(two->StateBits() & BarButton::Checked);
  // A plain button is never checked.
  BarButton plain(&bar, sizer, 0, 2003, 0);
  plain.SetChecked(1);
  EXPECT_FALSE(plain.StateBits() & BarButton::Checked);
  // Gone from its ring, the other is a ring of one.
  two.reset();
  EXPECT_EQ(one->NextInRing(), one.get());
}

TEST_F(Groups, TheStatusTickRefreshesTheClockOnThreeOfFiveAndExpiresOnceASecond) {
  std::uint32_t now = 0;
  auto* bar = new StatusControlBar(frame.get(), kit::ZGRAV_BOTTOM, 20, StatusControlBar::ClockFlag,
                                   [&] { return now; });
  int refreshes = 0;
  bar->Clock()->SetTimeSource([&] {
    ++refreshes;
    return std::tm{};
  });
  bar->SetMessage("Saved", 1, 0);
  // The message is long overdue from here on, yet it stays until a tick reaches the check, because
  // time alone removes nothing.
  now = 9000;
  for (int i = 0; i < 5; ++i) bar->OnStatusTick();  // counter 0..4: no expiry yet
  EXPECT_EQ(bar->GetMessage(), "Saved");
  bar->OnStatusTick();  // counter 5: the once-a-second check
  EXPECT_EQ(bar->GetMessage(), "");
  for (int i = 0; i < 5; ++i) bar->OnStatusTick();
  // Eleven ticks have run by now. The two full groups of five account for three refreshes each,
  // and the eleventh adds none.
  EXPECT_EQ(refreshes, 3 + 3);
}

TEST(ClockPane, TwelveAndTwentyFourHourTexts) {
  struct Case {
    int hour, minute, second, clock24;
    const char* text;
  };
  // The 12-hour form has a leading blank and drops the seconds. Hour 0 becomes 12 AM, 12 stays 12
  // PM and 13 becomes 01 PM; the 24-hour form keeps the seconds and has no blank.
  for (Case c : {Case{0, 5, 0, 0, " 12:05 AM"}, Case{12, 30, 0, 0, " 12:30 PM"},
                 Case{13, 7, 9, 0, " 01:07 PM"}, Case{13, 7, 9, 1, "13:07:09"},
                 Case{9, 0, 0, 0, " 09:00 AM"}}) {
    std::tm t{};
    t.tm_hour = c.hour;
    t.tm_min = c.minute;
    t.tm_sec = c.second;
    EXPECT_EQ(ClockPane::Format(t, c.clock24), c.text);
  }
}
