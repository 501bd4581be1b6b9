/*
 * Posts made-up key and mouse events, lets Pump deliver them, and then checks the messages that
 * reached the windows. PostKey and PostMouse only queue an event, so expectations about messages
 * come after a Pump. The fixture's log collects the messages in order of arrival, and tests clear
 * it to leave out what creating windows or an earlier step put there. Where the state during a
 * message matters, a test sets handler and samples the state from inside the window procedure.
 */
#include "tests/platform/win/WindowFixture.h"

using namespace win;

namespace wintest {
namespace {

class KeyInputTest : public WindowFixture {
 protected:
  // The window is made and its start-up messages are pumped before the log is cleared, so a test
  // can count messages from zero.
  void SetUp() override {
    WindowFixture::SetUp();
    window = Top();
    Pump();
    log.clear();
  }
  // With typed at -1 the character is worked out from the key and the modifiers held; another
  // value is the character reported along with the key.
  static void Key(int vk, bool down, int typed = -1) {
    input::KeyEvent e;
    e.virtualKey = vk;
    e.down = down;
    e.typed = typed;
    input::PostKey(e);
  }
  // Only the press carries the typed character; the release goes out with -1.
  static void Tap(int vk, int typed = -1) {
    Key(vk, true, typed);
    Key(vk, false);
  }
  // Collects from all logged windows, not just the fixture's own. Alt characters arrive as
  // WM_SYSCHAR and so don't appear here.
  std::vector<int> Chars() {
    std::vector<int> chars;
    for (auto& r : log)
      if (r.message == WM_CHAR) chars.push_back(static_cast<int>(r.wParam));
    return chars;
  }
  HWND window = nullptr;
};

TEST_F(KeyInputTest, KeyDataShowsRepeatPreviousStateTransitionAndAlt) {
  Key('A', true);
  Key('A', true);  // auto-repeat
  Key('A', false);
  Key(VK_MENU, true);
  Key('F', true);
  Key('F', false);
  Key(VK_MENU, false);
  Pump();
  std::vector<std::pair<UINT, DWORD>> seen;
  // WM_CHAR lies between WM_KEYDOWN and WM_SYSKEYUP in number, so the range alone would let it in.
  // The mask keeps the repeat count (bits 0 to 15) and bits 29 to 31, and drops the scan code and
  // the extended-key bit.
  for (auto& r : log)
    if (r.message >= WM_KEYDOWN && r.message <= WM_SYSKEYUP && r.message != WM_CHAR &&
        r.message != WM_SYSCHAR)
      seen.push_back({r.message, static_cast<DWORD>(r.lParam) & 0xE000FFFFu});
  // Bit 30 says the key was already down, bit 31 that it is going up, and bit 29 that Alt is held.
  // The repeated A is thus 0x40000001 and its release 0xC0000001, while F released under Alt adds
  // bit 29 to give 0xE0000001. Alt's own release lacks bit 29, as Alt is up by then.
  std::vector<std::pair<UINT, DWORD>> expected{
      {WM_KEYDOWN, 0x00000001},    {WM_KEYDOWN, 0x40000001},    {WM_KEYUP, 0xC0000001},
      {WM_SYSKEYDOWN, 0x20000001}, {WM_SYSKEYDOWN, 0x20000001}, {WM_SYSKEYUP, 0xE0000001},
      {WM_SYSKEYUP, 0xC0000001},
  };
  EXPECT_EQ(seen, expected);
  ASSERT_EQ(Of(window, WM_SYSCHAR).size(), 1u);
  EXPECT_EQ(Of(window, WM_SYSCHAR)[0].wParam, static_cast<WPARAM>('f'));
}

// Control codes are the low five bits of the character: Ctrl+Shift+6 is '^', 0x5E, which gives
// 0x1E or 30. A reported character doesn't by itself defeat Ctrl: '-' under Ctrl yields nothing,
// yet a reported 0x05 comes through as 5.
TEST_F(KeyInputTest, TranslationGivesTheWindowsCharacterCodes) {
  struct Case {
    std::vector<int> held;
    int vk;
    int typed;
    int expected;  // -1: no character
  } cases[] = {
      {{}, 'A', -1, 'a'},
      {{VK_SHIFT}, 'A', -1, 'A'},
      {{VK_CONTROL}, 'A', -1, 1},
      {{VK_CONTROL}, 'Z', -1, 26},
      {{}, VK_RETURN, -1, 13},
      {{}, VK_BACK, -1, 8},
      {{}, VK_TAB, -1, 9},
      {{}, VK_ESCAPE, -1, 27},
      {{VK_SHIFT}, '1', -1, '!'},
      {{}, VK_OEM_4, -1, '['},
      {{VK_CONTROL}, VK_OEM_4, -1, 27},
      {{VK_SHIFT}, VK_OEM_7, -1, '"'},
      {{}, VK_NUMPAD0 + 7, -1, '7'},
      {{}, VK_F5, -1, -1},
      {{}, VK_LEFT, -1, -1},
      {{}, 'E', 0xE9, 0xE9},
      {{VK_CONTROL}, 'E', 0x05, 5},
      {{}, VK_OEM_2, '-', '-'},
      // Ctrl with Shift: a character only where the US layout has one.
      {{VK_CONTROL, VK_SHIFT}, 'A', -1, 1},
      {{VK_CONTROL, VK_SHIFT}, '6', -1, 30},
      {{VK_CONTROL}, VK_OEM_MINUS, '-', -1},
      {{VK_CONTROL, VK_SHIFT}, VK_OEM_MINUS, '_', 31},
      {{VK_CONTROL, VK_SHIFT}, VK_OEM_4, '{', -1},
      {{VK_CONTROL, VK_SHIFT}, VK_RETURN, -1, -1},
      {{VK_CONTROL}, VK_RETURN, -1, 10},
      {{VK_CONTROL}, VK_MULTIPLY, '*', -1},
  };
  for (const Case& c : cases) {
    log.clear();
    // Modifiers go down before the key and come up after it, all queued ahead of the Pump. The
    // right character therefore depends on key state that follows the messages, and the releases
    // leave nothing held for the next case.
    for (int h : c.held) Key(h, true);
    Tap(c.vk, c.typed);
    for (int h : c.held) Key(h, false);
    Pump();
    std::vector<int> expected;
    // For -1 the expected list stays empty, so a stray character fails the case just as a wrong
    // one does.
    if (c.expected >= 0) expected.push_back(c.expected);
    EXPECT_EQ(Chars(), expected) << "vk " << c.vk;
  }
}

// Both taps are queued before the Pump. Were a character put at the back of the queue, the order
// would be down, down, char, char.
TEST_F(KeyInputTest, CharacterComesRightAfterItsKeyDown) {
  Tap('X');
  Tap('Y');
  Pump();
  std::vector<UINT> order;
  for (auto& r : log)
    if (r.message == WM_KEYDOWN || r.message == WM_CHAR) order.push_back(r.message);
  EXPECT_EQ(order, (std::vector<UINT>{WM_KEYDOWN, WM_CHAR, WM_KEYDOWN, WM_CHAR}));
}

TEST_F(KeyInputTest, RefusedCharacterMakesNoCharMessage) {
  // Built by hand because Key can't set refused. The down field keeps its default, which has to
  // mean a press for the WM_KEYDOWN below to arrive.
  input::KeyEvent e;
  e.virtualKey = 'Q';
  e.refused = true;
  input::PostKey(e);
  Pump();
  EXPECT_TRUE(Chars().empty());
  EXPECT_EQ(Of(window, WM_KEYDOWN).size(), 1u);
}

TEST_F(KeyInputTest, KeyStateIsAsOfTheMessageBeingProcessed) {
  std::vector<bool> shiftDuringChar;
  // Returning false leaves the message to its usual handling, so the handler only observes.
  handler = [&](HWND, UINT m, WPARAM, LPARAM, LRESULT&) {
    if (m == WM_CHAR) shiftDuringChar.push_back(GetKeyState(VK_SHIFT) < 0);
    return false;
  };
  Key(VK_SHIFT, true);
  Tap('B');
  Key(VK_SHIFT, false);  // queued, not yet taken
  // A negative value means the key is down. Shift's press is still in the queue here, so it must
  // not show yet.
  EXPECT_FALSE(GetKeyState(VK_SHIFT) < 0);
  Pump();
  EXPECT_EQ(shiftDuringChar, std::vector<bool>{true});
  EXPECT_FALSE(GetKeyState(VK_SHIFT) < 0);

  // Lock keys toggle with each press; the window system's report overrides.
  EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 0);
  // Bit 0 is the toggle, which the press flips and the release leaves alone.
  Tap(VK_CAPITAL);
  Pump();
  EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 1);
  log.clear();
  Tap('C');
  Pump();
  EXPECT_EQ(Chars(), std::vector<int>{'C'});
  // The first argument is Num Lock and the second Caps Lock. The new states show at once, with no
  // Pump between.
  input::SetLockStates(true, false);
  EXPECT_EQ(GetKeyState(VK_NUMLOCK) & 1, 1);
  EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 0);
}

// This mapping ignores modifiers and gives letters in upper case, unlike the 'a' that an unshifted
// A types. Keys without a character give 0.
TEST_F(KeyInputTest, MapVirtualKeyType2) {
  EXPECT_EQ(MapVirtualKeyA('A', MAPVK_VK_TO_CHAR), static_cast<UINT>('A'));
  EXPECT_EQ(MapVirtualKeyA(VK_OEM_1, MAPVK_VK_TO_CHAR), static_cast<UINT>(';'));
  EXPECT_EQ(MapVirtualKeyA(VK_F1, MAPVK_VK_TO_CHAR), 0u);
}

class MouseInputTest : public KeyInputTest {};

TEST_F(MouseInputTest, ButtonsCarryFlagsAndSigned16BitClientCoordinates) {
  HWND child = Child(window, 1, WS_VISIBLE, "Recorder", RECT{10, 10, 110, 110});
  Pump();
  log.clear();
  // Events are posted in screen coordinates, so the child's origin is added to each point and the
  // offsets are what lParam should show.
  POINT origin{0, 0};
  ClientToScreen(child, &origin);
  bool buttonDownDuringMove = false;
  handler = [&](HWND, UINT m, WPARAM, LPARAM, LRESULT&) {
    if (m == WM_MOUSEMOVE) buttonDownDuringMove = GetKeyState(VK_LBUTTON) < 0;
    return false;
  };
  Key(VK_CONTROL, true);
  input::PostMouse(WM_LBUTTONDOWN, child, POINT{origin.x + 5, origin.y + 6});
  // Capture sends the moves and the release to the child although they are posted for the parent
  // and lie outside the child.
  SetCapture(child);
  input::PostMouse(WM_MOUSEMOVE, window, POINT{origin.x - 10, origin.y - 10});
  input::PostMouse(WM_MOUSEMOVE, window,
                   POINT{origin.x - 20, origin.y - 30});  // outside, captured; the
                                                          // waiting move is replaced
  input::PostMouse(WM_LBUTTONUP, window, POINT{origin.x - 20, origin.y + 200});
  Key(VK_CONTROL, false);
  Pump();
  auto down = Of(child, WM_LBUTTONDOWN), move = Of(child, WM_MOUSEMOVE),
       up = Of(child, WM_LBUTTONUP);
  ASSERT_EQ(down.size(), 1u);
  ASSERT_EQ(move.size(), 1u);
  ASSERT_EQ(up.size(), 1u);
  // The press counts its own button among the flags and the release no longer does. Ctrl is
  // released after both, so both carry MK_CONTROL.
  EXPECT_EQ(down[0].wParam, MK_LBUTTON | MK_CONTROL);
  EXPECT_EQ(GET_X_LPARAM(down[0].lParam), 5);
  EXPECT_EQ(GET_Y_LPARAM(down[0].lParam), 6);
  // The coordinates must be read as signed 16-bit values; taken as unsigned, -20 would be 65516.
  EXPECT_EQ(GET_X_LPARAM(move[0].lParam), -20);
  EXPECT_EQ(GET_Y_LPARAM(move[0].lParam), -30);
  EXPECT_EQ(up[0].wParam, MK_CONTROL);
  EXPECT_EQ(GET_Y_LPARAM(up[0].lParam), 200);
  EXPECT_TRUE(buttonDownDuringMove);
  EXPECT_FALSE(GetKeyState(VK_LBUTTON) < 0);
  ReleaseCapture();
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(MouseInputTest, DoubleClickOnlyForDoubleClickClassesAndNeverAlsoAsAPress) {
  HWND plain = Child(window, 1, WS_VISIBLE, "Recorder", RECT{0, 0, 50, 50});
  HWND dbl = Child(window, 2, WS_VISIBLE, "DoubleClicker", RECT{60, 0, 110, 50});
  Pump();
  log.clear();
  for (HWND h : {plain, dbl}) {
    POINT p{1, 1};
    ClientToScreen(h, &p);
    input::PostMouse(WM_LBUTTONDOWN, h, p);
    input::PostMouse(WM_LBUTTONUP, h, p);
    // The last argument marks this press as the second of a double click. A class without
    // CS_DBLCLKS gets it as an ordinary press, hence two presses for plain and one for dbl.
    input::PostMouse(WM_LBUTTONDOWN, h, p, true);
    input::PostMouse(WM_LBUTTONUP, h, p);
  }
  Pump();
  EXPECT_EQ(Of(plain, WM_LBUTTONDOWN).size(), 2u);
  EXPECT_EQ(Of(plain, WM_LBUTTONDBLCLK).size(), 0u);
  EXPECT_EQ(Of(dbl, WM_LBUTTONDOWN).size(), 1u);
  EXPECT_EQ(Of(dbl, WM_LBUTTONDBLCLK).size(), 1u);

  // The class gains the style after the window exists, as a pane's does.
  auto style = GetClassLongA(plain, GCL_STYLE);
  // The style belongs to the class and not to this one window, so the old value is put back below.
  SetClassLongA(plain, GCL_STYLE, static_cast<LONG_PTR>(style | CS_DBLCLKS));
  log.clear();
  POINT p{1, 1};
  ClientToScreen(plain, &p);
  input::PostMouse(WM_LBUTTONDOWN, plain, p, true);
  Pump();
  SetClassLongA(plain, GCL_STYLE, static_cast<LONG_PTR>(style));
  EXPECT_EQ(Of(plain, WM_LBUTTONDBLCLK).size(), 1u);
}

TEST_F(MouseInputTest, DisabledWindowGetsNoMouseAndTheChildsClassCursorIsSet) {
  HWND child = Child(window, 1, WS_VISIBLE, "DoubleClicker", RECT{0, 0, 50, 50});
  Pump();
  log.clear();
  POINT p{1, 1};
  ClientToScreen(child, &p);
  // Starting from no cursor proves that the move set the one found afterwards.
  SetCursor(nullptr);
  input::PostMouse(WM_MOUSEMOVE, child, p);
  Pump();
  EXPECT_EQ(Of(child, WM_SETCURSOR).size(), 1u);
  EXPECT_EQ(Of(window, WM_SETCURSOR).size(), 1u);  // asked first, it leaves it to the child
  // Comparing handles works only if loading the same system cursor again gives the same handle.
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_IBEAM));
  EnableWindow(child, FALSE);
  log.clear();
  input::PostMouse(WM_LBUTTONDOWN, child, p);
  Pump();
  EXPECT_TRUE(Of(child, WM_LBUTTONDOWN).empty());
  EXPECT_EQ(CursorShapeId(LoadCursorA(nullptr, IDC_WAIT)), 32514);
  EXPECT_EQ(LoadCursorA(nullptr, MAKEINTRESOURCEA(1)), nullptr);
  // A parent that destroys the child while asked about its cursor.
  EnableWindow(child, TRUE);
  // The parent is asked before the child, so when this returns the child whose turn is next no
  // longer exists. Delivery of the move has to survive that.
  handler = [&](HWND hwnd, UINT message, WPARAM, LPARAM, LRESULT& result) {
    if (hwnd != window || message != WM_SETCURSOR) return false;
    DestroyWindow(child);
    result = FALSE;
    return true;
  };
  input::PostMouse(WM_MOUSEMOVE, child, p);
  Pump();
  EXPECT_FALSE(IsWindow(child));
}

}  // namespace
}  // namespace wintest
