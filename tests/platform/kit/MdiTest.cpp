#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kit/Layout.h"
#include "platform/kit/Mdi.h"
#include "platform/kit/Pane.h"
#include "tests/platform/kit/KitFixture.h"

using namespace win;

namespace {

class MdiTest : public kittest::KitFixture {};

struct TestFrame : kit::MdiFrame {
  std::vector<int> commands;
  explicit TestFrame(HMENU windowMenu) : kit::MdiFrame("Vexa", windowMenu) {}
  int OnCommand(int id) override {
    commands.push_back(id);
    return 0;  // the kit's default processing sees it too
  }
};

// A document window: a pane filling it; it is deleted with its window.
struct Document : kit::MdiChild {
  static inline int alive = 0;
  std::vector<std::string> activations;
  kit::Pane* pane;
  Document(TestFrame* f, const char* title) : kit::MdiChild(f, title) {
    ++alive;
    SetDeleteWithWindow(true);
    pane = new kit::Pane(this, WS_VISIBLE);
    pane->SetDeleteWithWindow(true);
    SetLayout(std::make_unique<kit::FillLayout>(pane));
  }
  ~Document() override { --alive; }
  int OnMdiActivate(UINT message, WPARAM, LPARAM lParam) override {
    if (message == WM_MDIACTIVATE)
      activations.push_back(reinterpret_cast<HWND>(lParam) == Handle() ? "on" : "off");
    return 0;
  }
};

TEST_F(MdiTest, BarsResizeTheClientAndChildrenAreListedActivatedAndDeleted) {
  HMENU windowMenu = CreatePopupMenu();
  AppendMenuA(windowMenu, MF_STRING, 1083, "&Cascade");
  TestFrame frame(windowMenu);
  HMENU bar = CreateMenu();
  AppendMenuA(bar, MF_POPUP, HandleValue(windowMenu), "&Window");
  frame.SetMenu(bar);
  frame.Move(0, 0, 600, 400);
  kit::MarginBar toolbar(&frame, std::make_unique<kit::MarginSizer>(kit::ZGRAV_TOP, 28),
                         WS_VISIBLE);
  kit::MarginBar status(&frame, std::make_unique<kit::MarginSizer>(kit::ZGRAV_BOTTOM, 22),
                        WS_VISIBLE);
  RECT c = frame.ClientRect(), client;
  auto clientRect = [&] {
    GetWindowRect(frame.Client(), &client);
    POINT tl{client.left, client.top};
    ScreenToClient(frame.Handle(), &tl);
    return RECT{tl.x, tl.y, tl.x + client.right - client.left, tl.y + client.bottom - client.top};
  };
  EXPECT_EQ(clientRect().top, 28);
  EXPECT_EQ(clientRect().bottom, c.bottom - 22);
  toolbar.Hide();
  EXPECT_EQ(clientRect().top, 0);
  toolbar.Show();
  status.Hide();
  EXPECT_EQ(clientRect().top, 28);
  EXPECT_EQ(clientRect().bottom, c.bottom);
  EXPECT_EQ(kit::Application::MdiClient(), frame.Client());

  // The frame is still hidden: each child is made active; a maximised one stays so for the next.
  auto* one = new Document(&frame, "one.c");
  EXPECT_EQ(frame.ActiveChild(), one);
  ShowWindow(one->Handle(), SW_SHOWMAXIMIZED);
  auto* two = new Document(&frame, "two.c");
  bool maximized = false;
  EXPECT_EQ(frame.ActiveChild(&maximized), two);
  EXPECT_TRUE(maximized);
  EXPECT_EQ(frame.Children(), (std::vector<HWND>{two->Handle(), one->Handle()}));
  // Its own activation came while the kit's constructor ran, before Document's slot existed.
  EXPECT_EQ(one->activations, (std::vector<std::string>{"off"}));
  RECT pane, inside;
  GetWindowRect(two->pane->Handle(), &pane);
  GetClientRect(two->Handle(), &inside);
  EXPECT_EQ(pane.right - pane.left, inside.right);

  // Window-list ids from 1500 activate through the kit's default command processing.
  SendMessageA(frame.Handle(), WM_COMMAND, 1500, 0);
  EXPECT_EQ(frame.ActiveChild(), one);
  EXPECT_EQ(frame.commands, (std::vector<int>{1500}));

  // Closing a child deletes it and its pane; a handle kept elsewhere is only checked.
  HWND kept = one->Handle(), keptPane = one->pane->Handle();
  SendMessageA(kept, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(kept));
  EXPECT_FALSE(IsWindow(keptPane));
  EXPECT_EQ(Document::alive, 1);
  EXPECT_EQ(frame.ActiveChild(), two);
  delete two;  // deleting the object destroys its window through the client
  EXPECT_EQ(Document::alive, 0);
  EXPECT_TRUE(frame.Children().empty());
  EXPECT_EQ(frame.ActiveChildHandle(), nullptr);
}

// A pane's character slot that leaves WM_SYSCHAR alone: Alt+letter still opens the menu.
struct TypingPane : kit::Pane {
  std::vector<int> typed;
  explicit TypingPane(kit::Window* p) : kit::Pane(p, WS_VISIBLE) {}
  int OnCharacter(UINT message, int character, LPARAM) override {
    if (message != WM_CHAR) return 0;
    typed.push_back(character);
    return 1;
  }
};

TEST_F(MdiTest, AltLetterReachesTheFramesMenuWhenThePaneLeavesSysCharAlone) {
  HMENU windowMenu = CreatePopupMenu();
  TestFrame frame(windowMenu);
  HMENU bar = CreateMenu(), file = CreatePopupMenu();
  AppendMenuA(file, MF_STRING, 1002, "&Open...");
  AppendMenuA(bar, MF_POPUP, HandleValue(file), "&File");
  AppendMenuA(bar, MF_POPUP, HandleValue(windowMenu), "&Window");
  frame.SetMenu(bar);
  frame.Show();
  Document doc(&frame, "one.c");
  TypingPane pane(&doc);
  pane.SetFocus();
  Key('X', 'x');
  AltLetter('F');
  Key('O');
  Pump();
  EXPECT_EQ(pane.typed, (std::vector<int>{'x'}));
  EXPECT_EQ(frame.commands, (std::vector<int>{1002}));
}

}  // namespace
