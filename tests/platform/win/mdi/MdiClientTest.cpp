#include <gtest/gtest.h>

#include "platform/win/mdi/MdiClient.h"
#include "tests/platform/win/mdi/MdiFixture.h"

using namespace win;

namespace {

class MdiClientTest : public wintest::MdiFixture {};

bool Same(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

TEST_F(MdiClientTest, ChildrenAreActivatedInTurnAndListedInTheWindowMenu) {
  HWND one = NewChild("one.c"), two = NewChild("two.c"), three = NewChild("three.c");
  ASSERT_TRUE(one && two && three);
  EXPECT_EQ(Active(), three);
  EXPECT_EQ(GetFocus(), three);
  EXPECT_EQ(GetDlgCtrlID(one), 1500);
  EXPECT_EQ(GetDlgCtrlID(three), 1502);
  EXPECT_EQ(GetWindow(client, GW_CHILD), three);  // the active child stands in front
  // Cascade, a separator, then one entry per child, the active one checked.
  ASSERT_EQ(GetMenuItemCount(windowMenu), 5);
  EXPECT_EQ(GetMenuState(windowMenu, 1, MF_BYPOSITION), MF_SEPARATOR);
  EXPECT_EQ(ItemText(windowMenu, 2), "&1 one.c");
  EXPECT_EQ(GetMenuItemID(windowMenu, 4), 1502u);
  EXPECT_EQ(GetMenuState(windowMenu, 1502, MF_BYCOMMAND), MF_CHECKED);
  EXPECT_EQ(GetMenuState(windowMenu, 1500, MF_BYCOMMAND), 0u);

  // Activation: the old child hears it first, then the new one, then WM_CHILDACTIVATE.
  log.clear();
  SendMessageA(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(one), 0);
  ASSERT_EQ(Of(three, WM_MDIACTIVATE).size(), 1u);
  EXPECT_EQ(Of(three, WM_MDIACTIVATE)[0].lParam, reinterpret_cast<LPARAM>(one));
  ASSERT_EQ(Of(one, WM_MDIACTIVATE).size(), 1u);
  EXPECT_EQ(Of(one, WM_CHILDACTIVATE).size(), 1u);
  EXPECT_EQ(GetMenuState(windowMenu, 1500, MF_BYCOMMAND), MF_CHECKED);

  // Next visits every child in turn; previous goes back the same way.
  std::vector<HWND> visited;
  for (int i = 0; i < 3; ++i) {
    SendMessageA(client, WM_MDINEXT, 0, 0);
    visited.push_back(Active());
  }
  EXPECT_EQ(visited, (std::vector<HWND>{three, two, one}));
  visited.clear();
  for (int i = 0; i < 3; ++i) {
    SendMessageA(client, WM_MDINEXT, 0, 1);
    visited.push_back(Active());
  }
  EXPECT_EQ(visited, (std::vector<HWND>{two, three, one}));

  // A window-menu command activates its child; renaming a child renames its entry.
  SendMessageA(frame, WM_COMMAND, 1501, 0);
  EXPECT_EQ(Active(), two);
  SetWindowTextA(two, "renamed.c");
  EXPECT_EQ(ItemText(windowMenu, 3), "&2 renamed.c");

  // Closing the active child activates the next one and renumbers the rest.
  SendMessageA(two, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(two));
  EXPECT_EQ(Active(), one);
  EXPECT_EQ(GetDlgCtrlID(three), 1501);
  EXPECT_EQ(ItemText(windowMenu, 3), "&2 three.c");
  SendMessageA(client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(one), 0);
  SendMessageA(client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(three), 0);
  EXPECT_EQ(Active(), nullptr);
  EXPECT_EQ(GetMenuItemCount(windowMenu), 1);  // the list and its separator are gone
}

TEST_F(MdiClientTest, AMaximisedChildPutsItsSystemMenuFirstOnTheFrameBar) {
  HWND one = NewChild("one.c"), two = NewChild("two.c");
  HMENU fileMenu = GetSubMenu(bar, 0);
  SendMessageA(client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(two), 0);
  bool maximized = false;
  EXPECT_EQ(Active(&maximized), two);
  EXPECT_TRUE(maximized);
  // Positions shift by one: the system menu is a pop-up at 0, File is at 1.
  ASSERT_EQ(GetMenuItemCount(bar), 3);
  EXPECT_EQ(GetMenuItemID(bar, 0), static_cast<UINT>(-1));
  EXPECT_EQ(GetSubMenu(bar, 0), GetSystemMenu(two, FALSE));
  EXPECT_EQ(GetSubMenu(bar, 1), fileMenu);
  EXPECT_EQ(GetMenuState(GetSubMenu(bar, 0), SC_NEXTWINDOW, MF_BYCOMMAND), 0u);
  // The child's client area is the MDI client's, and its title joins the frame's caption.
  RECT cc, mc;
  GetClientRect(two, &cc);
  GetClientRect(client, &mc);
  EXPECT_TRUE(Same(cc, mc));
  EXPECT_EQ(detail::mdi::FrameCaption(frame), "Vexa - [two.c]");

  // Another child activated takes the maximised state over.
  SendMessageA(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(one), 0);
  EXPECT_TRUE(IsZoomed(one));
  EXPECT_FALSE(IsZoomed(two));
  EXPECT_EQ(GetSubMenu(bar, 0), GetSystemMenu(one, FALSE));
  EXPECT_EQ(GetMenuItemCount(bar), 3);
  EXPECT_EQ(detail::mdi::FrameCaption(frame), "Vexa - [one.c]");
  // A child made now is maximised too.
  HWND three = NewChild("three.c");
  EXPECT_TRUE(IsZoomed(three));
  EXPECT_EQ(GetMenuItemCount(bar), 3);

  // WM_MDISETMENU carries the system menu over to the new bar.
  HMENU other = CreateMenu();
  AppendMenuA(other, MF_STRING, 1001, "&New");
  EXPECT_EQ(SendMessageA(client, WM_MDISETMENU, reinterpret_cast<WPARAM>(other), 0),
            reinterpret_cast<LRESULT>(bar));
  EXPECT_EQ(GetMenu(frame), other);
  EXPECT_EQ(GetMenuItemCount(bar), 2);
  EXPECT_EQ(GetMenuItemCount(other), 2);
  EXPECT_EQ(GetSubMenu(other, 0), GetSystemMenu(three, FALSE));

  // Restored, the bar and the caption are the frame's own again.
  SendMessageA(client, WM_MDIRESTORE, reinterpret_cast<WPARAM>(three), 0);
  EXPECT_EQ(GetMenuItemCount(other), 1);
  EXPECT_EQ(detail::mdi::FrameCaption(frame), "Vexa");
  Active(&maximized);
  EXPECT_FALSE(maximized);
  DestroyMenu(bar);
}

TEST_F(MdiClientTest, TheWindowMenuListsNineChildrenThenMoreWindows) {
  std::vector<HWND> children;
  for (int i = 1; i <= 11; ++i)
    children.push_back(NewChild(("doc" + std::to_string(i) + ".c").c_str()));
  // Cascade, separator, nine entries, "More Windows...".
  ASSERT_EQ(GetMenuItemCount(windowMenu), 12);
  EXPECT_EQ(ItemText(windowMenu, 10), "&9 doc11.c");  // the active child takes the last place
  EXPECT_EQ(GetMenuState(windowMenu, 1508, MF_BYCOMMAND), MF_CHECKED);
  EXPECT_EQ(ItemText(windowMenu, 11), "&More Windows...");
  EXPECT_EQ(GetMenuItemID(windowMenu, 11), 1509u);
  SendMessageA(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(children[3]), 0);
  EXPECT_EQ(ItemText(windowMenu, 10), "&9 doc9.c");
  EXPECT_EQ(GetMenuState(windowMenu, 1503, MF_BYCOMMAND), MF_CHECKED);

  // "More Windows..." asks for one of all the titles.
  static std::vector<std::string> offered;
  static int current = -2;
  detail::mdi::SetWindowListChooser([](HWND, const std::vector<std::string>& titles, int now) {
    offered = titles;
    current = now;
    return 9;
  });
  SendMessageA(frame, WM_COMMAND, 1509, 0);
  detail::mdi::SetWindowListChooser(nullptr);
  EXPECT_EQ(offered.size(), 11u);
  EXPECT_EQ(offered[10], "doc11.c");
  EXPECT_EQ(current, 3);
  EXPECT_EQ(Active(), children[9]);
  EXPECT_EQ(ItemText(windowMenu, 10), "&9 doc10.c");
}

TEST_F(MdiClientTest, TileCascadeAndArrangeInTheClientArea) {
  RECT area, frameArea;
  GetClientRect(client, &area);
  GetClientRect(frame, &frameArea);
  EXPECT_EQ(area.right, frameArea.right);  // scroll bars asked for take no room
  EXPECT_EQ(area.bottom, frameArea.bottom);
  HWND a = NewChild("a"), b = NewChild("b"), c = NewChild("c");  // c is active, in front
  SendMessageA(client, WM_MDITILE, MDITILE_VERTICAL, 0);
  int third = area.right / 3;
  EXPECT_TRUE(Same(Place(c), RECT{0, 0, third, area.bottom}));
  EXPECT_TRUE(Same(Place(b), RECT{third, 0, 2 * third, area.bottom}));
  EXPECT_TRUE(Same(Place(a), RECT{2 * third, 0, area.right, area.bottom}));
  SendMessageA(client, WM_MDITILE, MDITILE_HORIZONTAL, 0);
  EXPECT_TRUE(Same(Place(c), RECT{0, 0, area.right, area.bottom / 3}));

  SendMessageA(client, WM_MDICASCADE, 0, 0);
  int step = GetSystemMetrics(SM_CYCAPTION) + 2;
  RECT back = Place(a), front = Place(c);
  EXPECT_EQ(back.left, 0);
  EXPECT_EQ(front.left, 2 * step);
  EXPECT_EQ(front.top, 2 * step);
  EXPECT_EQ(front.right, area.right);
  EXPECT_EQ(back.bottom, area.bottom - 2 * step);

  // Minimised children line up at the bottom and tiling keeps their row free.
  ShowWindow(a, SW_MINIMIZE);
  ShowWindow(b, SW_MINIMIZE);
  int iconHeight = GetSystemMetrics(SM_CYCAPTION) + 2;
  EXPECT_TRUE(Same(Place(a), RECT{0, area.bottom - iconHeight, 160, area.bottom}));
  EXPECT_TRUE(Same(Place(b), RECT{160, area.bottom - iconHeight, 320, area.bottom}));
  ShowWindow(a, SW_RESTORE);
  SendMessageA(client, WM_MDIICONARRANGE, 0, 0);
  EXPECT_TRUE(Same(Place(b), RECT{0, area.bottom - iconHeight, 160, area.bottom}));
  SendMessageA(client, WM_MDITILE, MDITILE_VERTICAL, 0);
  EXPECT_EQ(Place(c).bottom, area.bottom - iconHeight);
  EXPECT_EQ(Place(a).left, area.right / 2);
}

TEST_F(MdiClientTest, CtrlF4AndCtrlF6AreTranslatedForTheActiveChild) {
  HWND one = NewChild("one"), two = NewChild("two");
  // The keys through the queue, as a program's loop with the MDI step takes them.
  auto translate = [](int vk, bool shift) {
    input::PostKey(input::KeyEvent{VK_CONTROL, true});
    if (shift) input::PostKey(input::KeyEvent{VK_SHIFT, true});
    input::PostKey(input::KeyEvent{vk, true});
    input::PostKey(input::KeyEvent{vk, false});
    if (shift) input::PostKey(input::KeyEvent{VK_SHIFT, false});
    input::PostKey(input::KeyEvent{VK_CONTROL, false});
    BOOL translated = FALSE;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (TranslateMDISysAccel(client, &msg)) {
        translated = TRUE;
        continue;
      }
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    return translated;
  };
  EXPECT_TRUE(translate(VK_F6, false));
  EXPECT_EQ(Active(), one);
  EXPECT_TRUE(translate(VK_F6, true));
  EXPECT_EQ(Active(), two);
  EXPECT_FALSE(translate(VK_F5, false));
  EXPECT_TRUE(translate(VK_F4, false));
  EXPECT_FALSE(IsWindow(two));
  EXPECT_EQ(Active(), one);
}

TEST_F(MdiClientTest, AChildMadeWithCreateWindowExJoinsWhenShown) {
  HWND one = NewChild("one.c");
  HWND two = CreateWindowExA(WS_EX_MDICHILD, "MdiDoc", "two.c", WS_CHILD | WS_OVERLAPPEDWINDOW, 10,
                             10, 200, 100, client, nullptr, nullptr, nullptr);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(GetDlgCtrlID(two), 1501);
  EXPECT_EQ(ItemText(windowMenu, 3), "&2 two.c");
  EXPECT_EQ(Active(), one);  // not yet shown
  ShowWindow(two, SW_SHOW);
  EXPECT_EQ(Active(), two);
  DestroyWindow(two);  // directly, not through WM_MDIDESTROY
  EXPECT_EQ(Active(), one);
  EXPECT_EQ(GetMenuItemCount(windowMenu), 3);
}
