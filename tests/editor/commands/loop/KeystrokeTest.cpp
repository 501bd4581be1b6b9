/*
 * Posts key events to a pane, runs the real message loop over them and compares the commands the
 * frame receives and the characters the pane receives. TestApplication stands in for the program:
 * once the queue is empty its idle call posts a quit message, which ends the loop. Marking with
 * Shift, quoting the next key and key prefixes all keep state in the context and its keymap
 * between keys, so Run resets that state before it posts anything. Further tests call the key
 * filter directly, quit the loop without idle work and let an MDI client take a key.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "editor/commands/loop/KeyFilter.h"
#include "editor/commands/loop/MessageLoop.h"
#include "editor/view/keymaps/CommandIds.h"
#include "editor/view/keymaps/Keymap.h"
#include "platform/win/input/InputEvents.h"
#include "platform/win/mdi/Mdi.h"
#include "tests/editor/commands/CommandsFixture.h"

namespace {

class TestApplication : public LoopApplication {
 public:
  // When true, the loop calls RunIdle on an empty queue; when false, it waits for the next message
  // and RunIdle is not called.
  bool HasIdleHandlers() const override { return idleHandlers; }
  // The queue ran dry: the test's keys are all handled.
  void RunIdle() override {
    ++idleRounds;
    win::PostQuitMessage(7);
  }
  win::HWND MainWindow() const override { return mainWindow; }
  win::HACCEL Accelerators() const override { return nullptr; }
  bool IsModalRunning() const override { return false; }
  win::HWND MdiClient() const override { return mdiClient; }
  win::HWND ActiveDialog() const override { return dialog; }
  void SetExitCode(int code) override { exitCode = code; }

  bool idleHandlers = true;
  int idleRounds = 0;
  win::HWND mainWindow = nullptr;
  win::HWND dialog = nullptr;
  win::HWND mdiClient = nullptr;
  int exitCode = -1;
};

// Run looks names up with at(), so a name missing here throws instead of posting a wrong key.
const std::map<std::string, int> kKeys = {
    {"Shift", win::VK_SHIFT},
    {"Ctrl", win::VK_CONTROL},
    {"Alt", win::VK_MENU},
    {"Down", win::VK_DOWN},
    {"Home", win::VK_HOME},
    {"End", win::VK_END},
    {"Return", win::VK_RETURN},
    {"F3", win::VK_F3},
    {"C", 'C'},
    {"K", 'K'},
    {"F6", win::VK_F6},
    {"Q", 'Q'},
};

struct Case {
  const char* what;
  std::vector<const char*> keys;  // "+Key" pressed (again: auto-repeat), "-Key" released
  std::vector<int> ids;           // the WM_COMMAND ids the frame receives, in order
  bool cua = true;
  bool quoteNext = false;
  // Selects the output window in the context in place of the pane; the focus stays on the pane.
  bool outputWindow = false;
  bool dialog = false;
  // The value quoteNext must have after the last key.
  bool quoteNextAfter = false;
  std::string typed = "";  // characters that reached the pane
};

class Keystrokes : public CommandsTest {
 protected:
  void SetUp() override {
    CommandsTest::SetUp();
    Keymap& keymap = *context_->keymap;
    // The first two arguments are the prefix key and its modifier. Zeros bind the key directly,
    // while 'K' with Ctrl binds it for use after Ctrl+K.
    keymap.Bind(0, 0, {win::VK_END, kCtrlModifier, cmd::MoveDocumentEndEx});
    keymap.Bind(0, 0, {win::VK_HOME, kCtrlModifier, cmd::MoveDocumentStartEx});
    keymap.Bind('K', kCtrlModifier, {win::VK_HOME, 0, cmd::MoveLineHome});
    keymap.Bind('K', kCtrlModifier, {'K', kCtrlModifier, cmd::FileSave});
    output_.window = win::CreateWindowExA(0, "TestPane", "", win::WS_CHILD, 0, 0, 10, 10,
                                          frame_.window, nullptr, nullptr, nullptr);
  }

  // Posts the keys to the focus window and runs the loop until the queue is empty.
  void Run(const Case& c) {
    Commands().clear();
    PaneCharacters().clear();
    // A key still held from an earlier case would turn the next press into an auto-repeat, which
    // some commands ignore.
    win::detail::ResetKeyState();
    context_->keymap->allowCuaMarking = c.cua ? 1 : 0;
    context_->keymap->ResetPendingPrefix();
    context_->shiftHeld = context_->shiftMarkStarted = false;
    context_->quoteNext = c.quoteNext;
    if (c.outputWindow)
      context_->SelectOutputWindow(&output_);
    else
      context_->SelectPane(&pane_);
    win::SetFocus(pane_.window);
    for (const char* key : c.keys) {
      win::input::KeyEvent event;
      // The first character is the + or - sign, so the name starts one further on.
      event.virtualKey = kKeys.at(key + 1);
      event.down = key[0] == '+';
      win::input::PostKey(event);
    }
    app_.mainWindow = frame_.window;
    app_.dialog = c.dialog ? output_.window : nullptr;
    RunMessageLoop(app_);
  }

  TestApplication app_;
  FakeOutputWindow output_;
};

}  // namespace

TEST_F(Keystrokes, KeysBecomeCommandsForTheFrame) {
  // 2050 starts a Shift mark and 2051 ends it. The start is sent with the first movement, not with
  // Shift itself, so Shift alone sends nothing and a second arrow under the same Shift adds no
  // second 2050. Held Ctrl+End and Ctrl+Home send one command, because running them again moves
  // further, from line to page to document. With quoteNext set, Enter arrives as a character, F3
  // has none and leaves the flag on, and Down clears it without sending a command.
  const Case cases[] = {
      {"Down", {"+Down", "-Down"}, {cmd::MoveLineDown}},
      {"held Down repeats", {"+Down", "+Down", "+Down", "-Down"}, {1188, 1188, 1188}},
      {"Shift+Down marks", {"+Shift", "+Down", "-Down", "-Shift"}, {2050, 1188, 2051}},
      {"a second mark",
       {"+Shift", "+Down", "-Down", "-Shift", "+Shift", "+Down", "-Down", "+Down", "-Down",
        "-Shift"},
       {2050, 1188, 2051, 2050, 1188, 1188, 2051}},
      {"Shift alone", {"+Shift", "-Shift"}, {}},
      {"CUA marking off", {"+Shift", "+Down", "-Down", "-Shift"}, {1188}, false},
      {"held Ctrl+End moves once", {"+Ctrl", "+End", "+End", "+End", "-End", "-Ctrl"}, {1173}},
      {"held Ctrl+Home moves once", {"+Ctrl", "+Home", "+Home", "-Home", "-Ctrl"}, {1175}},
      {"prefix then Home", {"+Ctrl", "+K", "-K", "-Ctrl", "+Home", "-Home"}, {1183}},
      {"a held prefix key is taken once",
       {"+Ctrl", "+K", "+K", "+K", "-K", "+K", "-K", "-Ctrl"},
       {cmd::FileSave}},
      {"a repeated key is not sent from a prefix table",
       {"+Home", "+Ctrl", "+K", "-K", "-Ctrl", "+Home", "+Home", "-Home"},
       {1183}},
      {"an unbound letter is typed", {"+Q", "-Q"}, {}, true, false, false, false, false, "q"},
      {"quote next: Enter is typed",
       {"+Return", "-Return"},
       {},
       true,
       true,
       false,
       false,
       false,
       "\r"},
      {"quote next: a bound key stays quoted", {"+F3", "-F3"}, {}, true, true, false, false, true},
      {"quote next: an arrow ends it", {"+Down", "-Down"}, {}, true, true},
      {"output window keeps its navigation keys",
       {"+Down", "-Down", "+F3", "-F3"},
       {1131},
       true,
       false,
       true},
      {"a dialog takes the keys", {"+Down", "-Down"}, {}, true, false, false, true},
      {"Alt+C", {"+Alt", "+C", "-C", "-Alt"}, {cmd::MarkColumnToggle}},
  };
  for (const Case& c : cases) {
    Run(c);
    EXPECT_EQ(Commands(), c.ids) << c.what;
    EXPECT_EQ(context_->quoteNext, c.quoteNextAfter) << c.what;
    EXPECT_EQ(PaneCharacters(), c.typed) << c.what;
    EXPECT_FALSE(context_->shiftHeld) << c.what;
    // 7 is the code RunIdle posts, so the loop handled the keys and then went idle.
    EXPECT_EQ(app_.exitCode, 7) << c.what;
  }
}

TEST_F(Keystrokes, TheLoopWaitsWithoutIdleHandlersAndKeepsTheQuitCode) {
  app_.idleHandlers = false;
  // The quit message is queued before the loop starts, so the loop ends at once with code 3
  // instead of waiting.
  win::PostQuitMessage(3);
  RunMessageLoop(app_);
  EXPECT_EQ(app_.exitCode, 3);
  EXPECT_EQ(app_.idleRounds, 0);
  // The bridge runs the same loop on the program's application.
  EXPECT_EQ(ModalLoopBridge(), 0);
  SetProgramApplication(&app_);
  win::PostQuitMessage(4);
  EXPECT_EQ(ModalLoopBridge(), 1);
  EXPECT_EQ(app_.exitCode, 4);
  // app_ dies with this test, and the program's pointer must not outlive it.
  SetProgramApplication(nullptr);
}

TEST_F(Keystrokes, MovementWithoutShiftRemovesOnlyAShiftMark) {
  context_->SelectPane(&pane_);
  int movements = 0;
  for (int id = cmd::kFirst; id <= cmd::kLast; ++id) {
    // Both flags are set again for each id, so that each is asked about as the first movement
    // under Shift. Once a mark has started the answer is false, even for a movement.
    context_->shiftHeld = true;
    context_->shiftMarkStarted = false;
    movements += IsCuaMoveCommand(*context_, id);
  }
  context_->shiftMarkStarted = true;
  EXPECT_EQ(movements, 36);
  EXPECT_FALSE(IsCuaMoveCommand(*context_, cmd::MoveLineDown));  // already started

  // Without Shift the call returns false either way, and what counts is its side effect. A
  // movement removes a CUA mark but leaves a line mark, and a command that is no movement, such as
  // FileNew, removes neither.
  context_->shiftHeld = context_->shiftMarkStarted = false;
  document_.PlaceMarkType(kLineMark);
  EXPECT_FALSE(IsCuaMoveCommand(*context_, cmd::MoveLineDown));
  EXPECT_EQ(document_.MarkType(), kLineMark);
  document_.PlaceMarkType(kCuaMark);
  EXPECT_FALSE(IsCuaMoveCommand(*context_, cmd::FileNew));
  EXPECT_EQ(document_.MarkType(), kCuaMark);
  EXPECT_FALSE(IsCuaMoveCommand(*context_, cmd::MoveWordNextEx));
  EXPECT_EQ(document_.MarkType(), kNoMark);
}

TEST_F(Keystrokes, UnboundCtrlF6GoesToTheMdiSystemKeys) {
  win::WNDCLASSA childClass;
  childClass.lpfnWndProc = &win::DefMDIChildProcA;
  childClass.lpszClassName = "KeystrokeChild";
  win::RegisterClassA(&childClass);
  // No window menu, and child windows are numbered from 1500.
  win::CLIENTCREATESTRUCT ccs{nullptr, 1500};
  const win::HWND client =
      win::CreateWindowExA(0, "MDICLIENT", "", win::WS_CHILD | win::WS_VISIBLE, 0, 0, 300, 200,
                           frame_.window, nullptr, nullptr, &ccs);
  const auto newChild = [client](const char* title) {
    win::MDICREATESTRUCTA cs;
    cs.szClass = "KeystrokeChild";
    cs.szTitle = title;
    cs.x = cs.cx = win::CW_USEDEFAULT;
    return reinterpret_cast<win::HWND>(
        win::SendMessageA(client, win::WM_MDICREATE, 0, reinterpret_cast<win::LPARAM>(&cs)));
  };
  const auto active = [client] {
    return reinterpret_cast<win::HWND>(win::SendMessageA(client, win::WM_MDIGETACTIVE, 0, 0));
  };
  const win::HWND first = newChild("one");
  const win::HWND second = newChild("two");
  // A newly created MDI child becomes the active one, so the switch below starts from the second
  // window.
  ASSERT_EQ(active(), second);
  app_.mdiClient = client;
  // The keymap has no command for Ctrl+F6, so the key goes on to the MDI client, which activates
  // the next child. With two children that is the first one.
  Run({"Ctrl+F6", {"+Ctrl", "+F6", "-F6", "-Ctrl"}, {}});
  EXPECT_TRUE(Commands().empty());
  EXPECT_EQ(active(), first);
}
