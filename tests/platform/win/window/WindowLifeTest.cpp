/*
 * Drives windows through creation, showing, focus, closing and destruction, and checks return
 * values, window state and delivered messages. Top() and Child() create windows whose messages
 * land in log, and Of() picks those of one window and one kind. A test can set handler to answer
 * messages itself: returning true makes its result the answer, returning false leaves the message
 * to the normal handling. Several tests clear log right before the step they look at, because
 * creation has already filled it.
 */
#include "tests/platform/win/WindowFixture.h"

using namespace win;

namespace wintest {
namespace {

class WindowLifeTest : public WindowFixture {};

TEST_F(WindowLifeTest, CreationSendsCreateSizeMoveAndDestructionGoesParentFirstThenChildren) {
  HWND top = Top();
  HWND child = Child(top, 7);
  ASSERT_TRUE(IsWindow(top) && IsWindow(child));
  std::vector<UINT> created;
  for (auto& r : log)
    if (r.hwnd == child) created.push_back(r.message);
  ASSERT_GE(created.size(), 4u);
  EXPECT_EQ(created[0], WM_NCCREATE);
  EXPECT_EQ(created[1], WM_CREATE);
  EXPECT_EQ(created[2], WM_SIZE);
  EXPECT_EQ(created[3], WM_MOVE);
  auto size = Of(child, WM_SIZE).front();
  // WM_SIZE packs the width into the low word and the height into the high word. This child has no
  // border, so its client area is the full 100 by 50.
  EXPECT_EQ(LOWORD(static_cast<std::uintptr_t>(size.lParam)), 100);
  EXPECT_EQ(HIWORD(static_cast<std::uintptr_t>(size.lParam)), 50);

  log.clear();
  EXPECT_TRUE(DestroyWindow(top));
  std::vector<std::pair<HWND, UINT>> order;
  for (auto& r : log)
    if (r.message == WM_DESTROY || r.message == WM_NCDESTROY) order.push_back({r.hwnd, r.message});
  // WM_DESTROY travels down and WM_NCDESTROY comes back up, so the parent still exists while its
  // children are taken apart.
  std::vector<std::pair<HWND, UINT>> expected{
      {top, WM_DESTROY}, {child, WM_DESTROY}, {child, WM_NCDESTROY}, {top, WM_NCDESTROY}};
  EXPECT_EQ(order, expected);
  EXPECT_FALSE(IsWindow(top));
  EXPECT_FALSE(IsWindow(child));
}

TEST_F(WindowLifeTest, DestroyedAndBogusHandlesAreSafeEverywhere) {
  HWND top = Top();
  DestroyWindow(top);
  // Four kinds of bad handle: one that was valid once, null, one that was never given out, and one
  // with all bits set.
  HWND bogus[] = {top, nullptr, HandleFromValue<HWND>(0x12345),
                  HandleFromValue<HWND>(~std::uintptr_t{0})};
  for (HWND h : bogus) {
    RECT r{1, 2, 3, 4};
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(SendMessageA(h, WM_USER, 0, 0), 0);
    // Null is swapped for another bad handle here because posting to a null window is legal: it
    // posts to the thread.
    EXPECT_FALSE(PostMessageA(h == nullptr ? HandleFromValue<HWND>(0x99) : h, WM_USER, 0, 0));
    EXPECT_FALSE(GetWindowRect(h, &r));
    EXPECT_FALSE(DestroyWindow(h));
    EXPECT_FALSE(ShowWindow(h, SW_SHOW));
    EXPECT_EQ(GetDC(h), nullptr);
    EXPECT_EQ(GetWindowLongA(h, GWL_ID), 0);
  }
  // A new window never takes the old handle.
  EXPECT_NE(Top(), top);
}

TEST_F(WindowLifeTest, CreateAnsweringMinusOneRefusesAndChildNeedsALiveParent) {
  // Answering WM_CREATE with -1 makes the creation fail, so Top() gives null. Other messages pass
  // through, or the window would not get as far as WM_CREATE.
  handler = [](HWND, UINT m, WPARAM, LPARAM, LRESULT& result) {
    if (m != WM_CREATE) return false;
    result = -1;
    return true;
  };
  EXPECT_EQ(Top(), nullptr);
  // Must be reset before the next Top(), which would be refused as well.
  handler = nullptr;
  HWND dead = Top();
  DestroyWindow(dead);
  EXPECT_EQ(Child(dead, 1), nullptr);
  EXPECT_EQ(
      CreateWindowExA(0, "NoSuchClass", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
      nullptr);
}

TEST_F(WindowLifeTest, WindowWordsTextAndFamily) {
  HWND top = Top();
  HWND child = Child(top, 1234);
  EXPECT_EQ(GetDlgCtrlID(child), 1234);
  EXPECT_EQ(GetWindowLongA(child, GWL_ID), 1234);
  EXPECT_EQ(GetParent(child), top);
  EXPECT_EQ(GetDlgItem(top, 1234), child);
  EXPECT_TRUE(IsChild(top, child));
  SetWindowLongA(child, GWL_USERDATA, 0x7FFF1234);
  EXPECT_EQ(GetWindowLongA(child, GWL_USERDATA), 0x7FFF1234);
  // The class has 8 extra bytes, so a 4-byte value fits at 0 and at 4, but not at 8.
  SetWindowLongA(child, 4, -5);  // class extra bytes
  EXPECT_EQ(GetWindowLongA(child, 4), -5);
  EXPECT_EQ(GetWindowLongA(child, 8), 0);  // beyond the extra bytes
  int object = 0;
  auto pointer = reinterpret_cast<LONG_PTR>(&object);
  SetWindowLongPtrA(child, 0, pointer);  // a pointer keeps all its bits
  EXPECT_EQ(GetWindowLongPtrA(child, 0), pointer);
  // A pointer-sized value at 4 would end at byte 12, past the 8 there are. Nothing may be written
  // then.
  EXPECT_EQ(SetWindowLongPtrA(child, 4, 1), 0);  // would reach beyond the extra bytes
  EXPECT_TRUE(GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE);

  SetWindowTextA(top, "Vexa - a.c");
  char buffer[6];
  // Six bytes hold five characters and the NUL. The length call below still reports all 10, so it
  // can be used to size a buffer.
  EXPECT_EQ(GetWindowTextA(top, buffer, sizeof buffer), 5);
  EXPECT_STREQ(buffer, "Vexa ");
  EXPECT_EQ(GetWindowTextLengthA(top), 10);
  EXPECT_EQ(RegisterClassA(nullptr), 0);
  WNDCLASSA again;
  again.lpfnWndProc = &Proc;
  again.lpszClassName = "recorder";  // class names are case-blind
  // The fixture has already registered this class in another spelling, so it counts as a
  // duplicate.
  EXPECT_EQ(RegisterClassA(&again), 0);
}

TEST_F(WindowLifeTest, ClientAreaLeavesRoomForBorderAndScrollBars) {
  HWND top = Top();
  HWND pane = Child(top, 1, WS_VISIBLE | WS_BORDER | WS_HSCROLL | WS_VSCROLL);
  RECT client, window;
  GetClientRect(pane, &client);
  // The border takes one pixel on each side and a scroll bar 16, so 100 by 50 leaves 82 by 32.
  EXPECT_EQ(client.right, 100 - 2 - 16);
  EXPECT_EQ(client.bottom, 50 - 2 - 16);
  GetWindowRect(pane, &window);
  EXPECT_EQ(window.left, 100 + 10);
  EXPECT_EQ(window.top, 50 + 20);
  POINT p{0, 0};
  ClientToScreen(pane, &p);
  // The parent sits at 100,50 and the child at 10,20 within it, which makes 110,70. The client
  // area starts one pixel further in, behind the border.
  EXPECT_EQ(p.x, 111);
  EXPECT_EQ(p.y, 71);
  ScreenToClient(pane, &p);
  EXPECT_EQ(p.x, 0);

  log.clear();
  MoveWindow(pane, 0, 0, 200, 100, TRUE);
  auto sizes = Of(pane, WM_SIZE);
  ASSERT_EQ(sizes.size(), 1u);
  // The message carries the client size, 182 by 82, and not the outer size passed to MoveWindow.
  EXPECT_EQ(sizes[0].lParam, MAKELPARAM(200 - 18, 100 - 18));
  EXPECT_EQ(Of(pane, WM_MOVE).size(), 1u);
  // SWP_NOSIZE makes the two zeros meaningless, so the width checked below is still 182.
  SetWindowPos(pane, nullptr, 5, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  GetClientRect(pane, &client);
  EXPECT_EQ(client.right, 182);
}

TEST_F(WindowLifeTest, ShowCommandsSetIconicZoomedAndVisible) {
  HWND top = Top(WS_OVERLAPPEDWINDOW);
  EXPECT_FALSE(IsWindowVisible(top));
  // The rows depend on their order: each command acts on the state the row before left behind.
  // Hiding keeps the maximised state, and SW_SHOWNA shows a minimised window without restoring it.
  struct Case {
    int command;
    bool visible, iconic, zoomed;
  } cases[] = {
      {SW_SHOWNORMAL, true, false, false},
      {SW_SHOWMINIMIZED, true, true, false},
      {SW_RESTORE, true, false, false},
      {SW_SHOWMAXIMIZED, true, false, true},
      {SW_HIDE, false, false, true},
      {SW_SHOWNORMAL, true, false, false},
      {SW_MINIMIZE, true, true, false},
      {SW_SHOWNA, true, true, false},
      // Minimised from maximised, a restore maximises again; the next restore is normal.
      {SW_SHOWMAXIMIZED, true, false, true},
      {SW_MINIMIZE, true, true, false},
      {SW_RESTORE, true, false, true},
      {SW_RESTORE, true, false, false},
  };
  for (const Case& c : cases) {
    ShowWindow(top, c.command);
    EXPECT_EQ(static_cast<bool>(IsWindowVisible(top)), c.visible) << c.command;
    EXPECT_EQ(static_cast<bool>(IsIconic(top)), c.iconic) << c.command;
    EXPECT_EQ(static_cast<bool>(IsZoomed(top)), c.zoomed) << c.command;
  }
  ShowWindow(top, SW_RESTORE);
  RECT r;
  GetWindowRect(top, &r);
  // The normal position has survived all the minimising and maximising above: 100 to 500.
  EXPECT_EQ(r.left, 100);
  EXPECT_EQ(r.right, 500);
  // A change of state is heard even where the size stays: a window as big as the screen.
  MoveWindow(top, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), TRUE);
  log.clear();
  ShowWindow(top, SW_SHOWMAXIMIZED);
  ShowWindow(top, SW_RESTORE);
  ASSERT_EQ(Of(top, WM_SIZE).size(), 2u);
  // Both messages carry a reason in wParam, which is what tells them apart when the size is the
  // same.
  EXPECT_EQ(Of(top, WM_SIZE)[0].wParam, SIZE_MAXIMIZED);
  EXPECT_EQ(Of(top, WM_SIZE)[1].wParam, SIZE_RESTORED);
  HWND child = Child(top, 1, 0);
  EXPECT_FALSE(IsWindowVisible(child));
  ShowWindow(child, SW_SHOW);
  EXPECT_TRUE(IsWindowVisible(child));
  ShowWindow(top, SW_HIDE);
  EXPECT_FALSE(IsWindowVisible(child));  // an ancestor is hidden
}

TEST_F(WindowLifeTest, FocusAndActivationMessages) {
  HWND a = Top();
  HWND b = Top();
  HWND child = Child(b, 3);
  // The window created last is the active one.
  EXPECT_EQ(GetActiveWindow(), b);
  EXPECT_EQ(GetFocus(), b);  // activation gives the focus to the window
  log.clear();
  EXPECT_EQ(SetFocus(child), b);
  ASSERT_EQ(Of(b, WM_KILLFOCUS).size(), 1u);
  // WM_KILLFOCUS names the window that gets the focus next.
  EXPECT_EQ(Of(b, WM_KILLFOCUS)[0].wParam, reinterpret_cast<WPARAM>(child));
  ASSERT_EQ(Of(child, WM_SETFOCUS).size(), 1u);

  log.clear();
  SetFocus(a);  // another top-level window: it is activated first
  EXPECT_EQ(GetActiveWindow(), a);
  ASSERT_EQ(Of(b, WM_ACTIVATE).size(), 1u);
  EXPECT_EQ(LOWORD(Of(b, WM_ACTIVATE)[0].wParam), WA_INACTIVE);
  EXPECT_EQ(LOWORD(Of(a, WM_ACTIVATE)[0].wParam), WA_ACTIVE);
  // The focus was in a child of b, so it is the child that loses it, and just once, although
  // activation and focus both change.
  EXPECT_EQ(Of(child, WM_KILLFOCUS).size(), 1u);

  EnableWindow(a, FALSE);
  EXPECT_FALSE(IsWindowEnabled(a));
  // A disabled window cannot keep the focus, and no other window takes it over.
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_TRUE(EnableWindow(a, TRUE));  // it was disabled

  // Brings b back to the front through its child, so that destroying b really has to hand on both
  // activation and focus.
  SetFocus(child);
  DestroyWindow(b);
  EXPECT_EQ(GetActiveWindow(), a);  // the next window is activated and takes the focus
  EXPECT_EQ(GetFocus(), a);
}

TEST_F(WindowLifeTest, AnsweringCloseRefusesItDefaultDestroys) {
  HWND top = Top();
  // Returning true for WM_CLOSE swallows it, so the default handling never gets to destroy the
  // window. RequestClose answers true while the window is still there.
  handler = [](HWND, UINT m, WPARAM, LPARAM, LRESULT&) { return m == WM_CLOSE; };
  EXPECT_TRUE(input::RequestClose(top));
  EXPECT_TRUE(IsWindow(top));
  handler = nullptr;
  EXPECT_FALSE(input::RequestClose(top));
  EXPECT_FALSE(IsWindow(top));

  HWND keeps = Top();
  handler = [](HWND, UINT m, WPARAM, LPARAM, LRESULT& result) {
    if (m != WM_QUERYENDSESSION) return false;
    result = FALSE;
    return true;
  };
  EXPECT_FALSE(input::QueryEndSession());
  // One refusal is enough to stop the end of the session. The window still hears WM_ENDSESSION,
  // with FALSE to say that the session goes on.
  EXPECT_EQ(Of(keeps, WM_ENDSESSION).at(0).wParam, static_cast<WPARAM>(FALSE));
}

TEST_F(WindowLifeTest, SystemMetricsAndColours) {
  EXPECT_GT(GetSystemMetrics(SM_CXSCREEN), 0);
  EXPECT_GT(GetSystemMetrics(SM_CYCAPTION), 0);
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(192, 192, 192));
  EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
  EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHTTEXT), RGB(255, 255, 255));
  RECT desk;
  GetWindowRect(GetDesktopWindow(), &desk);
  // The desktop window spans the screen, so its right edge must agree with the metric.
  EXPECT_EQ(desk.right, GetSystemMetrics(SM_CXSCREEN));
}

}  // namespace
}  // namespace wintest
