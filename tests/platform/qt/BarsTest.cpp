// The main toolbar and status line in a frame of the test's own, presented offscreen: button
// clicks, hover and menu help, held messages, the lock-key panes; pictures of the bars and of
// the About box.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "editor/shell/about/AboutDialog.h"
#include "editor/shell/bars/BarTimer.h"
#include "editor/shell/bars/MainStatusControlBar.h"
#include "editor/shell/bars/MainToolbar.h"
#include "editor/shell/status/ReportStatus.h"
#include "platform/kit/Application.h"
#include "platform/kit/Mdi.h"
#include "platform/kit/Timer.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/WindowPicture.h"
#include "platform/win/Gui.h"
#include "platform/win/input/InputEvents.h"
#include "platform/win/input/KeyState.h"
#include "resources/ProgramResources.h"

using namespace win;

namespace {

void RunLoop(int rounds = 5) {
  for (int i = 0; i < rounds; ++i) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    QApplication::processEvents();
  }
}

std::string PicturePath(const char* name) {
  const char* dir = std::getenv("VEXA_BIN_DIR");
  return std::string(dir ? dir : ".") + "/" + name;
}

// The main frame's stand-in: it keeps the commands it receives.
class TestFrame : public kit::MdiFrame {
 public:
  TestFrame() : kit::MdiFrame("Vexa", CreatePopupMenu()) {}
  std::vector<int> commands;

 protected:
  int OnCommand(int id) override {
    commands.push_back(id);
    return 1;
  }
};

POINT CentreOnScreen(HWND hwnd) {
  RECT r;
  GetClientRect(hwnd, &r);
  POINT p{r.right / 2, r.bottom / 2};
  ClientToScreen(hwnd, &p);
  return p;
}

class BarsTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(resources::InstallProgramResources("vexa32", error)) << error;
    platform = std::make_unique<qt::QtPlatform>();
    app = std::make_unique<kit::Application>(nullptr, nullptr, "", SW_SHOWNORMAL);
    frame = std::make_unique<TestFrame>();
    frame->Move(20, 20, 640, 300);
    app->SetMainWindow(frame.get());
    toolbar = new MainToolbar(frame.get());
    status = new MainStatusControlBar(frame.get(), 0, toolbar, [this] { return now; });
    frame->Show();
    RunLoop();
  }
  void TearDown() override {
    delete toolbar;
    frame.reset();  // the status bar goes with its window
    app.reset();
    RunLoop(1);
    platform.reset();
  }
  HWND Button(int command) {
    for (const auto& b : toolbar->Buttons())
      if (b->CommandId() == command) return b->Handle();
    return nullptr;
  }
  void MoveTo(HWND under, POINT p) {
    input::SetCursorPosition(p);
    input::PostMouse(WM_MOUSEMOVE, under, p);
    RunLoop(2);
  }
  void HoverOver(int command) { MoveTo(Button(command), CentreOnScreen(Button(command))); }
  // Off the bars, over the MDI client.
  void Leave() { MoveTo(frame->Client(), CentreOnScreen(frame->Client())); }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) BarTimerTick();
    RunLoop(1);
  }
  std::string Pane() { return status->MessagePane()->Text(); }

  std::uint32_t now = 1000;
  std::unique_ptr<qt::QtPlatform> platform;
  std::unique_ptr<kit::Application> app;
  std::unique_ptr<TestFrame> frame;
  MainToolbar* toolbar = nullptr;
  MainStatusControlBar* status = nullptr;
};

TEST_F(BarsTest, ButtonsAreLaidOutInTheirGroups) {
  ASSERT_EQ(toolbar->Buttons().size(), 21u);
  RECT first, second, group2;
  GetWindowRect(Button(1001), &first);
  GetWindowRect(Button(1002), &group2);
  GetWindowRect(Button(1003), &second);
  RECT bar;
  GetWindowRect(toolbar->Handle(), &bar);
  // 12 pixels in; groups 8 apart; neighbours in a group share a pixel of border.
  EXPECT_EQ(first.left - bar.left, 11);
  EXPECT_EQ(first.right - first.left, 23);
  EXPECT_EQ(group2.left - first.right, 8);
  EXPECT_EQ(second.left - group2.left, 22);
  // The status line from the right: clock, NUM, CAPS, line/column ...
  RECT clock, line;
  GetWindowRect(status->Clock()->Handle(), &clock);
  GetWindowRect(status->LineColumnPane()->Handle(), &line);
  EXPECT_EQ(clock.right - clock.left, 53);
  // At least its designed width, and wide enough for its widest text in the bar's font.
  EXPECT_GE(line.right - line.left, 81);
  HDC dc = GetDC(status->Handle());
  HGDIOBJ old = SelectObject(dc, status->GetFont()->Handle());
  SIZE widest{};
  ASSERT_TRUE(GetTextExtentPoint32A(dc, " L:00000 C:0000", 15, &widest));
  SelectObject(dc, old);
  ReleaseDC(status->Handle(), dc);
  EXPECT_LE(widest.cx, line.right - line.left);
  EXPECT_LT(line.right, clock.left);
}

TEST_F(BarsTest, ClickingSendsTheCommandOnlyWhenReleasedOverTheButton) {
  HWND find = Button(1137);
  POINT p = CentreOnScreen(find);
  input::PostMouse(WM_LBUTTONDOWN, find, p);
  input::PostMouse(WM_LBUTTONUP, find, p);
  RunLoop();
  EXPECT_EQ(frame->commands, std::vector<int>{1137});
  // Pressed, dragged off and released outside: nothing sent, and the button is up again.
  input::PostMouse(WM_LBUTTONDOWN, find, p);
  RunLoop(1);
  POINT away{p.x, p.y + 200};
  input::SetCursorPosition(away);
  input::PostMouse(WM_MOUSEMOVE, find, away);
  input::PostMouse(WM_LBUTTONUP, find, away);
  RunLoop();
  EXPECT_EQ(frame->commands, std::vector<int>{1137});
  EXPECT_EQ(toolbar->Buttons()[9]->StateBits() & BarButton::Pressed, 0u);
}

TEST_F(BarsTest, HoverAndMenuHelpShowInTheMessagePane) {
  ReportStatus(status, "Ready", 0);
  HoverOver(1007);
  EXPECT_EQ(Pane(), "Print the current document");
  // Leaving the bar (seen at the next tick) puts the message back.
  Leave();
  Ticks(2);
  EXPECT_EQ(Pane(), "Ready");

  // A highlighted menu item shows its command's string; closing the menu ends it.
  frame->Send(WM_MENUSELECT, MAKEWPARAM(1004, MF_STRING), LPARAM(1));
  EXPECT_EQ(Pane(), "Save the current document");
  Ticks(2);
  EXPECT_EQ(Pane(), "Save the current document");
  frame->Send(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
  EXPECT_EQ(Pane(), "Ready");
}

TEST_F(BarsTest, AHeldErrorOutlastsHoverHelpUntilItExpires) {
  ReportStatus(status, "File not found", -1);
  HoverOver(1001);
  EXPECT_EQ(Pane(), "Create a new document");
  // A report while the error is held is dropped; leaving brings the error back.
  ReportStatus(status, "Saved", 0);
  Leave();
  Ticks(2);
  EXPECT_EQ(Pane(), "File not found");
  // The tick's expiry check runs once a second; at 10 s the hold is over.
  now += 10000;
  Ticks(6);
  ReportStatus(status, "Saved", 0);
  EXPECT_EQ(Pane(), "Saved");
}

TEST_F(BarsTest, LockPanesFollowTheKeyStateTable) {
  struct Case {
    bool caps, num;
    const char *capsText, *numText;
  };
  for (Case c :
       {Case{true, false, "CAPS", ""}, Case{false, true, "", "NUM"}, Case{false, false, "", ""}}) {
    detail::SetLockToggled(VK_CAPITAL, c.caps);
    detail::SetLockToggled(VK_NUMLOCK, c.num);
    Ticks(1);
    EXPECT_EQ(status->CapsPane()->Text(), c.capsText);
    EXPECT_EQ(status->NumPane()->Text(), c.numText);
  }
}

TEST_F(BarsTest, IndicatorTexts) {
  status->ShowLineColumn(0, 0);
  EXPECT_EQ(status->LineColumnPane()->Text(), " L:00001 C:0001");
  status->ShowLine(99999);
  EXPECT_EQ(status->LineColumnPane()->Text(), " Line:100000");
  status->SetModifiedIndicator(1, 0);
  status->SetReadOnlyIndicator(1, 0);
  EXPECT_EQ(status->ModifiedPane()->Text(), " RO");
  status->SetInsertIndicator(0, 0);
  EXPECT_EQ(status->InsertPane()->Text(), "OVR ");
  status->SetInsertIndicator(-1, 0);
  EXPECT_EQ(status->InsertPane()->Text(), "    ");
  // Clearing empties the line even during a held error, which still holds its time.
  ReportStatus(status, "Read only", -1);
  status->ClearIndicators();
  EXPECT_EQ(Pane(), "");
  ReportStatus(status, "Later", 0);
  EXPECT_EQ(Pane(), "");
}

TEST_F(BarsTest, PicturesOfTheBars) {
  status->ShowLineColumn(41, 7);
  status->SetInsertIndicator(1, 0);
  status->SetModifiedIndicator(1, 0);
  ReportStatus(status, "Ready", 0);
  detail::SetLockToggled(VK_NUMLOCK, true);
  Ticks(2);
  RunLoop();
  EXPECT_TRUE(qt::SaveWindowPicture(toolbar->Handle(), PicturePath("vexa_toolbar.png").c_str()));
  EXPECT_TRUE(qt::SaveWindowPicture(status->Handle(), PicturePath("vexa_statusbar.png").c_str()));
  detail::SetLockToggled(VK_NUMLOCK, false);
}

// Takes the About box's picture while it runs, then closes it with OK.
class AboutWatcher : public kit::EventHandler {
 public:
  void OnTimer() {
    HWND dialog = kit::Application::ActiveDialog();
    if (!dialog || !IsWindowVisible(dialog)) return;
    UpdateWindow(dialog);
    QApplication::processEvents();
    RECT r;
    GetWindowRect(GetDlgItem(dialog, 91), &r);
    iconSize = {r.right - r.left, r.bottom - r.top};
    QImage icon = qt::GrabWindow(GetDlgItem(dialog, 91));
    // Below the page: its shadow, 4 pixels down; beside the page: the dialog's own face.
    shadow = icon.pixel(30, 63) & 0xFFFFFF;
    beside = icon.pixel(4, 30) & 0xFFFFFF;
    saved = qt::SaveWindowPicture(dialog, PicturePath("vexa_about.png").c_str());
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    timer.reset();
  }
  std::unique_ptr<kit::Timer> timer =
      std::make_unique<kit::Timer>(this, &AboutWatcher::OnTimer, 50);
  SIZE iconSize{};
  unsigned shadow = 0, beside = 0;
  bool saved = false;
};

TEST_F(BarsTest, TheAboutBox) {
  AboutWatcher watcher;
  AboutDialog about(frame.get());
  EXPECT_TRUE(watcher.saved);
  EXPECT_EQ(watcher.iconSize.cx, 68);
  EXPECT_EQ(watcher.iconSize.cy, 68);
  EXPECT_EQ(watcher.shadow, 0x808080u);
  EXPECT_EQ(watcher.beside, 0xC0C0C0u);
}

}  // namespace
