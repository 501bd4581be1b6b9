#include <gtest/gtest.h>

#include "platform/win/backend/NullBackend.h"
#include "tests/platform/win/WindowFixture.h"

using namespace win;

namespace {

// A frame with File (New, Save grayed, separator, Open) and Edit (Undo) on its bar.
class MenuLoopTest : public wintest::WindowFixture {
 protected:
  HWND frame = nullptr;
  HMENU bar = nullptr, file = nullptr, edit = nullptr;

  void SetUp() override {
    WindowFixture::SetUp();
    frame = Top();
    bar = CreateMenu();
    file = CreatePopupMenu();
    AppendMenuA(file, MF_STRING, 1001, "&New\tCtrl+N");
    AppendMenuA(file, MF_STRING | MF_GRAYED, 1004, "&Save");
    AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(file, MF_STRING, 1002, "&Open...");
    edit = CreatePopupMenu();
    AppendMenuA(edit, MF_STRING, 1202, "&Undo");
    AppendMenuA(bar, MF_POPUP, HandleValue(file), "&File");
    AppendMenuA(bar, MF_POPUP, HandleValue(edit), "&Edit");
    SetMenu(frame, bar);
    SetFocus(frame);
    log.clear();
  }

  static void Key(int vk, bool down = true) { input::PostKey(input::KeyEvent{vk, down}); }
  static void Press(int vk) {
    Key(vk);
    Key(vk, false);
  }
  static void AltLetter(int letter) {
    Key(VK_MENU);
    input::KeyEvent k{letter, true};
    k.typed = letter - 'A' + 'a';
    input::PostKey(k);
    Key(letter, false);
    Key(VK_MENU, false);
  }
  std::vector<UINT> Commands() const {
    std::vector<UINT> ids;
    for (auto& r : Of(frame, WM_COMMAND)) ids.push_back(LOWORD(r.wParam));
    return ids;
  }
  // The ids (or pop-up positions) WM_MENUSELECT highlighted, 0xFFFF for the close.
  std::vector<UINT> Selections() const {
    std::vector<UINT> out;
    for (auto& r : Of(frame, WM_MENUSELECT))
      out.push_back(HIWORD(r.wParam) == 0xFFFF ? 0xFFFF : LOWORD(r.wParam));
    return out;
  }
};

}  // namespace

TEST_F(MenuLoopTest, AltOpensTheBarAndArrowsAndEnterChooseAnItem) {
  Press(VK_MENU);  // Alt pressed and released alone: the bar is highlighted
  Press(VK_DOWN);  // opens File with New highlighted
  Press(VK_DOWN);  // Save (grayed, still highlighted)
  Press(VK_DOWN);  // past the separator to Open
  Press(VK_RETURN);
  Pump();
  EXPECT_EQ(Of(frame, WM_INITMENU).size(), 1u);
  ASSERT_EQ(Of(frame, WM_INITMENUPOPUP).size(), 1u);
  EXPECT_EQ(Of(frame, WM_INITMENUPOPUP)[0].wParam, HandleValue(file));
  EXPECT_EQ(Of(frame, WM_INITMENUPOPUP)[0].lParam, 0);  // position 0, not a system menu
  EXPECT_EQ(Selections(), (std::vector<UINT>{0, 1001, 1004, 1002, 0xFFFF}));
  EXPECT_EQ(Commands(), std::vector<UINT>{1002});
  // The close comes before the command.
  auto close = std::find_if(log.begin(), log.end(), [](auto& r) {
    return r.message == WM_MENUSELECT && HIWORD(r.wParam) == 0xFFFF;
  });
  auto command =
      std::find_if(log.begin(), log.end(), [](auto& r) { return r.message == WM_COMMAND; });
  EXPECT_LT(close, command);
}

TEST_F(MenuLoopTest, MnemonicsEscapeAndNeighbouringPopups) {
  struct Case {
    const char* what;
    std::function<void()> keys;
    std::vector<UINT> commands;
  };
  std::vector<Case> cases = {
      {"Alt+F then O", [] { AltLetter('F'), Press('O'); }, {1002}},
      {"Alt+E then U", [] { AltLetter('E'), Press('U'); }, {1202}},
      {"a grayed item is not chosen",
       [] { AltLetter('F'), Press('S'), Press(VK_ESCAPE), Press(VK_ESCAPE); },
       {}},
      {"Right moves to the next pop-up",
       [] { AltLetter('F'), Press(VK_RIGHT), Press(VK_RETURN); },
       {1202}},
      {"Esc twice closes",
       [] { AltLetter('F'), Press(VK_ESCAPE), Press(VK_ESCAPE), Press('N'); },
       {}},
      {"F10 then Enter opens File",
       [] { Press(VK_F10), Press(VK_RETURN), Press(VK_RETURN); },
       {1001}},
      {"Alt closes an open menu", [] { AltLetter('F'), Press(VK_MENU), Press('N'); }, {}},
  };
  for (const Case& c : cases) {
    log.clear();
    c.keys();
    Pump();
    EXPECT_EQ(Commands(), c.commands) << c.what;
    EXPECT_EQ(detail::CurrentMenuLoop(), nullptr) << c.what;
    ASSERT_FALSE(Selections().empty()) << c.what;
    EXPECT_EQ(Selections().back(), 0xFFFFu) << c.what;
  }
}

TEST_F(MenuLoopTest, F1OnAnItemReachesTheProgramWhichClosesTheMenu) {
  // As the help frame does: on WM_ENTERIDLE from a menu with F1 down, close the menu.
  UINT highlighted = 0, helped = 0;
  handler = [&](HWND hwnd, UINT m, WPARAM wp, LPARAM lp, LRESULT&) {
    if (m == WM_MENUSELECT && HIWORD(wp) != 0xFFFF) highlighted = LOWORD(wp);
    if (m == WM_ENTERIDLE && wp == MSGF_MENU && (GetKeyState(VK_F1) & 0x8000)) {
      helped = highlighted;
      SendMessageA(reinterpret_cast<HWND>(lp), WM_KEYDOWN, VK_MENU, 0);
    }
    (void)hwnd;
    return false;
  };
  AltLetter('F');
  Press(VK_DOWN);
  Key(VK_F1);
  Pump();
  EXPECT_EQ(helped, 1004u);
  EXPECT_EQ(detail::CurrentMenuLoop(), nullptr);
  EXPECT_TRUE(Commands().empty());
}

TEST_F(MenuLoopTest, TrackPopupMenuPostsTheChosenCommandAfterReturning) {
  HMENU popup = CreatePopupMenu();
  AppendMenuA(popup, MF_STRING, 2666, "one.c");
  AppendMenuA(popup, MF_STRING, 2667, "one.h");
  Press(VK_DOWN);
  Press(VK_DOWN);
  Press(VK_RETURN);
  EXPECT_TRUE(TrackPopupMenu(popup, TPM_RIGHTBUTTON, 100, 100, 0, frame, nullptr));
  EXPECT_EQ(Of(frame, WM_INITMENUPOPUP).size(), 1u);
  EXPECT_TRUE(Commands().empty());  // not yet: it is posted
  Pump();
  EXPECT_EQ(Commands(), std::vector<UINT>{2667});

  // The presenter's input: a click on an item chooses it, and the answer can be the id.
  log.clear();
  detail::PostMenuInput(detail::MenuInput::Choose, popup, 0);
  EXPECT_EQ(TrackPopupMenu(popup, TPM_RETURNCMD, 0, 0, 0, frame, nullptr), 2666);
  detail::PostMenuInput(detail::MenuInput::Cancel, popup, 0);
  EXPECT_EQ(TrackPopupMenu(popup, TPM_RETURNCMD, 0, 0, 0, frame, nullptr), 0);
  Pump();
  EXPECT_TRUE(Commands().empty());
  DestroyMenu(popup);
}

TEST_F(MenuLoopTest, AltOpensTheBarOnlyWhenNoOtherKeyWentDownMeanwhile) {
  // The program takes Alt+X itself (as a key binding would): releasing Alt opens nothing.
  handler = [](HWND, UINT m, WPARAM wp, LPARAM, LRESULT& result) {
    result = 0;
    return (m == WM_SYSKEYDOWN && wp == 'X') || (m == WM_SYSCHAR && wp == 'x');
  };
  Key(VK_MENU);
  Press('X');
  Key(VK_MENU, false);
  Pump();
  EXPECT_TRUE(Of(frame, WM_INITMENU).empty());
  // Alt+F4 asks the window to close.
  handler = [this](HWND hwnd, UINT m, WPARAM, LPARAM, LRESULT& result) {
    result = 0;
    return hwnd == frame && m == WM_CLOSE;  // kept open, only heard
  };
  Key(VK_MENU);
  Press(VK_F4);
  Key(VK_MENU, false);
  Pump();
  EXPECT_EQ(Of(frame, WM_CLOSE).size(), 1u);
  EXPECT_TRUE(Of(frame, WM_INITMENU).empty());
  // A disabled frame (a modal dialog is up) opens no menu.
  EnableWindow(frame, FALSE);
  SendMessageA(frame, WM_SYSCOMMAND, SC_KEYMENU, 'f');
  SendMessageA(frame, WM_SYSCOMMAND, SC_MOUSEMENU, 0);
  EXPECT_TRUE(Of(frame, WM_INITMENU).empty());
}
