// Dialogs from templates, driven only by messages: the keyboard interface, the result word,
// the focus rule, the default button, modal loops and the message-filter hook.
#include <functional>
#include <string>
#include <vector>

#include "platform/win/resources/ResourceScript.h"
#include "platform/win/resources/Resources.h"
#include "tests/platform/win/WindowFixture.h"

using namespace win;

namespace {

const char* kScript = R"(
DIALOG 1300 "Sample" 0 0 200 120
  STYLE DS_MODALFRAME WS_POPUP WS_CAPTION WS_SYSMENU
  FONT 8 "Helv"
  LTEXT -1 "&Name:" 8 8 40 10
  EDITTEXT 101 "" 50 6 100 12 ES_AUTOHSCROLL
  AUTORADIOBUTTON 201 "&Red" 8 30 50 10 WS_GROUP WS_TABSTOP
  AUTORADIOBUTTON 202 "&Green" 8 42 50 10
  AUTORADIOBUTTON 203 "&Blue" 8 54 50 10
  AUTOCHECKBOX 301 "&Wrap" 80 30 50 10 WS_GROUP
  DEFPUSHBUTTON 1 "OK" 140 90 50 14 WS_GROUP
  PUSHBUTTON 2 "Cancel" 80 90 50 14
END

DIALOG 1400 "Inner" 0 0 100 40
  STYLE WS_POPUP WS_CAPTION
  PUSHBUTTON 1 "OK" 10 10 40 14
  PUSHBUTTON 2 "Cancel" 50 10 40 14
END

DIALOG 1500 "Placed" 20 10 100 40
  STYLE WS_POPUP WS_CAPTION WS_VISIBLE
  EDITTEXT 101 "" 10 10 40 12
  EDITTEXT 102 "" 10 24 40 12 ES_MULTILINE ES_WANTRETURN
  PUSHBUTTON 103 "&Apply" 50 10 40 14
  DEFPUSHBUTTON 1 "OK" 50 24 40 14
  COMBOBOX 104 "" 10 40 60 50 CBS_DROPDOWN WS_VSCROLL
  EDITTEXT 105 "" 10 60 40 12 NOT WS_BORDER NOT WS_TABSTOP
END
)";

struct Answers {
  std::string name;
  UINT red = 0, green = 0, blue = 0, wrap = 0;
};

Answers g_answers;

std::intptr_t SampleProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message != WM_COMMAND) return FALSE;
  int id = LOWORD(wParam);
  if (id == IDOK) {
    char name[64];
    GetDlgItemTextA(dialog, 101, name, sizeof name);
    g_answers = {name, IsDlgButtonChecked(dialog, 201), IsDlgButtonChecked(dialog, 202),
                 IsDlgButtonChecked(dialog, 203), IsDlgButtonChecked(dialog, 301)};
    EndDialog(dialog, 77);
    return TRUE;
  }
  if (id == IDCANCEL) {
    EndDialog(dialog, 0);
    return TRUE;
  }
  return FALSE;
}

class DialogTest : public wintest::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    ResourceScript script;
    std::string error;
    ASSERT_TRUE(script.Add("dialogs", kScript, error)) << error;
    InstallResources(std::move(script));
    g_answers = {};
    steps.clear();
    owner = Top();
    // The owner hears WM_ENTERIDLE each time the modal loop runs dry: the next step goes in.
    handler = [this](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT&) {
      if (hwnd == owner && message == WM_ENTERIDLE && wParam == MSGF_DIALOGBOX) {
        idleDialog = reinterpret_cast<HWND>(lParam);
        if (!steps.empty()) {
          auto step = steps.front();
          steps.erase(steps.begin());
          step();
        }
      }
      return false;
    };
  }
  void TearDown() override {
    InstallResources({});
    WindowFixture::TearDown();
  }

  // A key as the window system types it: down (with its character) and up.
  static void Key(int vk, int typed = -1) {
    input::KeyEvent down;
    down.virtualKey = vk;
    down.typed = typed;
    input::PostKey(down);
    input::KeyEvent up = down;
    up.down = false;
    up.typed = -1;
    input::PostKey(up);
  }
  static void Type(const std::string& text) {
    for (char c : text) Key(std::toupper(static_cast<unsigned char>(c)), c);
  }
  // The key with a modifier held (VK_SHIFT, VK_MENU).
  static void With(int modifier, int vk, int typed = -1) {
    input::KeyEvent held;
    held.virtualKey = modifier;
    input::PostKey(held);
    Key(vk, typed);
    held.down = false;
    input::PostKey(held);
  }
  void Then(std::function<void()> step) { steps.push_back(std::move(step)); }
  int FocusId() { return GetDlgCtrlID(GetFocus()); }

  HWND owner = nullptr;
  HWND idleDialog = nullptr;
  std::vector<std::function<void()>> steps;
};

TEST_F(DialogTest, TypedAnswersComeBackWithTheResultWord) {
  std::vector<int> focusSeen;
  Then([&] {
    focusSeen.push_back(FocusId());  // the first tab stop: the edit field
    Type("Ada");
    Key(VK_TAB);  // to the radio group
  });
  // Keys go to the window that has the focus when they are typed: one at a time.
  Then([&] {
    focusSeen.push_back(FocusId());
    Key(VK_DOWN);  // Green, checked as the focus arrives
  });
  Then([&] { Key(VK_DOWN); });  // Blue
  Then([&] { Key(VK_UP); });    // Green again
  Then([&] {
    focusSeen.push_back(FocusId());
    Key(VK_TAB);  // the check box
  });
  Then([&] {
    focusSeen.push_back(FocusId());
    Key(VK_SPACE, ' ');
  });
  Then([&] {
    With(VK_SHIFT, VK_TAB);  // back into the group: the checked button is its tab stop
  });
  Then([&] {
    focusSeen.push_back(FocusId());
    Key(VK_RETURN);  // the default button
  });
  std::intptr_t result = DialogBoxParamA(nullptr, MAKEINTRESOURCEA(1300), owner, SampleProc, 0);
  EXPECT_EQ(result, 77);
  EXPECT_EQ(focusSeen, (std::vector<int>{101, 201, 202, 301, 202}));
  EXPECT_EQ(g_answers.name, "Ada");
  EXPECT_EQ(g_answers.red, BST_UNCHECKED);
  EXPECT_EQ(g_answers.green, BST_CHECKED);
  EXPECT_EQ(g_answers.blue, BST_UNCHECKED);
  EXPECT_EQ(g_answers.wrap, BST_CHECKED);
  EXPECT_FALSE(IsWindow(idleDialog));
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(GetActiveWindow(), owner);
}

TEST_F(DialogTest, EscCancelsAndMnemonicsMoveTheFocus) {
  std::vector<int> focusSeen;
  Then([&] {
    Type("x");
    With(VK_MENU, 'B', 'b');  // Alt+B: the Blue radio button, clicked
  });
  Then([&] {
    focusSeen.push_back(FocusId());
    focusSeen.push_back(static_cast<int>(IsDlgButtonChecked(idleDialog, 203)));
    Key('N', 'n');  // a plain mnemonic, the focus being on a button: the label leads to the edit
  });
  Then([&] {
    focusSeen.push_back(FocusId());
    DWORD from = 0, to = 0;
    SendDlgItemMessageA(idleDialog, 101, EM_GETSEL, reinterpret_cast<WPARAM>(&from),
                        reinterpret_cast<LPARAM>(&to));
    focusSeen.push_back(static_cast<int>(to - from));  // the text is selected
    Key(VK_ESCAPE);
  });
  EXPECT_EQ(DialogBoxParamA(nullptr, MAKEINTRESOURCEA(1300), owner, SampleProc, 0), 0);
  EXPECT_EQ(focusSeen, (std::vector<int>{203, 1, 101, 1}));
}

TEST_F(DialogTest, ModalLoopsNestTwoDeepAndDisableTheirOwners) {
  struct Seen {
    bool ownerEnabled = true, outerEnabled = true;
    std::intptr_t inner = -2;
  } seen;
  static Seen* s_seen;
  static HWND s_owner;
  s_seen = &seen;
  s_owner = owner;
  auto inner = [](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> std::intptr_t {
    if (message == WM_INITDIALOG) {
      PostMessageA(dialog, WM_COMMAND, IDOK, 0);
      return TRUE;
    }
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
      s_seen->ownerEnabled = IsWindowEnabled(s_owner);
      s_seen->outerEnabled = IsWindowEnabled(GetParent(dialog));
      EndDialog(dialog, 5);
    }
    return FALSE;
  };
  static DLGPROC s_inner = inner;
  auto outer = [](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> std::intptr_t {
    if (message == WM_INITDIALOG) PostMessageA(dialog, WM_COMMAND, 1234, 0);
    if (message == WM_COMMAND && LOWORD(wParam) == 1234) {
      s_seen->inner = DialogBoxA(nullptr, MAKEINTRESOURCEA(1400), dialog, s_inner);
      EndDialog(dialog, 9);
    }
    return FALSE;
  };
  EXPECT_EQ(DialogBoxA(nullptr, MAKEINTRESOURCEA(1400), owner, outer), 9);
  EXPECT_EQ(seen.inner, 5);
  EXPECT_FALSE(seen.ownerEnabled);
  EXPECT_FALSE(seen.outerEnabled);
  EXPECT_TRUE(IsWindowEnabled(owner));

  // A WM_QUIT ends both loops and stays queued for the program's own loop.
  auto quitting = [](HWND, UINT message, WPARAM, LPARAM) -> std::intptr_t {
    if (message == WM_INITDIALOG) PostQuitMessage(3);
    return FALSE;
  };
  static DLGPROC s_quitting = quitting;
  auto nesting = [](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> std::intptr_t {
    if (message == WM_INITDIALOG) PostMessageA(dialog, WM_COMMAND, 1234, 0);
    if (message == WM_COMMAND && LOWORD(wParam) == 1234)
      s_seen->inner = DialogBoxA(nullptr, MAKEINTRESOURCEA(1400), dialog, s_quitting);
    return FALSE;
  };
  EXPECT_EQ(DialogBoxA(nullptr, MAKEINTRESOURCEA(1400), owner, nesting), 0);
  EXPECT_EQ(seen.inner, 0);
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_QUIT);
  EXPECT_EQ(msg.wParam, 3u);
  EXPECT_EQ(DialogBoxA(nullptr, MAKEINTRESOURCEA(999), owner, nesting), -1);  // no template

  // A procedure that destroys its dialog instead of ending it ends the loop all the same.
  auto destroying = [](HWND dialog, UINT message, WPARAM, LPARAM) -> std::intptr_t {
    if (message == WM_INITDIALOG) PostMessageA(dialog, WM_USER, 0, 0);
    if (message == WM_USER) DestroyWindow(dialog);
    return FALSE;
  };
  EXPECT_EQ(DialogBoxA(nullptr, MAKEINTRESOURCEA(1400), owner, destroying), 0);
  EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(DialogTest, EveryMessageOfTheLoopPassesTheFilterHook) {
  static std::vector<UINT> filtered;
  static bool swallowEnter;
  filtered.clear();
  swallowEnter = true;
  HHOOK hook = SetWindowsHookExA(
      WH_MSGFILTER,
      [](int code, WPARAM, LPARAM lParam) -> LRESULT {
        auto* msg = reinterpret_cast<MSG*>(lParam);
        if (code == MSGF_DIALOGBOX) filtered.push_back(msg->message);
        // The hook may take a message: the first Enter never reaches the dialog.
        if (swallowEnter && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
          swallowEnter = false;
          return 1;
        }
        return 0;
      },
      nullptr, 0);
  Then([&] {
    PostMessageA(owner, WM_USER, 0, 0);  // not the dialog's: filtered all the same
    Key(VK_RETURN);
  });
  Then([&] { Key(VK_RETURN); });
  EXPECT_EQ(DialogBoxA(nullptr, MAKEINTRESOURCEA(1300), owner, SampleProc), 77);
  UnhookWindowsHookEx(hook);
  EXPECT_EQ(std::count(filtered.begin(), filtered.end(), WM_USER), 1);
  EXPECT_EQ(std::count(filtered.begin(), filtered.end(), WM_KEYDOWN), 2);
  EXPECT_EQ(std::count(filtered.begin(), filtered.end(), WM_KEYUP), 1);  // then it ended
}

TEST_F(DialogTest, ModelessDialogPlacedAndDrivenThroughIsDialogMessage) {
  static int applied;
  applied = 0;
  auto proc = [](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> std::intptr_t {
    if (message == WM_INITDIALOG) {
      SetFocus(GetDlgItem(dialog, 102));  // placed by the procedure: the manager leaves it
      return FALSE;
    }
    if (message == WM_COMMAND && LOWORD(wParam) == 103) ++applied;
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK) EndDialog(dialog, 1);
    return FALSE;
  };
  HWND dialog = CreateDialogA(nullptr, MAKEINTRESOURCEA(1500), owner, proc);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(IsWindowVisible(dialog));
  EXPECT_EQ(FocusId(), 102);
  // Placed at (20, 10) dialog units from the owner's client area.
  RECT at{20, 10, 120, 50}, rect;
  MapDialogRect(dialog, &at);
  GetWindowRect(dialog, &rect);
  POINT origin{};
  ClientToScreen(owner, &origin);
  EXPECT_EQ(rect.left, origin.x + at.left);
  EXPECT_EQ(rect.top, origin.y + at.top);
  EXPECT_EQ(rect.right - rect.left, at.right - at.left);
  // Each kind's default styles, a written type replacing the default one, NOT taking away.
  EXPECT_EQ(GetWindowLongA(GetDlgItem(dialog, 104), GWL_STYLE) & 3, CBS_DROPDOWN);
  DWORD edit = static_cast<DWORD>(GetWindowLongA(GetDlgItem(dialog, 101), GWL_STYLE));
  DWORD bare = static_cast<DWORD>(GetWindowLongA(GetDlgItem(dialog, 105), GWL_STYLE));
  EXPECT_EQ(edit & (WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP),
            WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
  EXPECT_EQ(bare & (WS_BORDER | WS_TABSTOP), 0u);

  auto pump = [&] {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
      if (!IsDialogMessageA(dialog, &msg)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
      }
  };
  // A multi-line field that wants Enter keeps it; typing goes in.
  Type("a");
  Key(VK_RETURN, '\r');
  Type("b");
  pump();
  char text[32];
  GetDlgItemTextA(dialog, 102, text, sizeof text);
  EXPECT_STREQ(text, "a\r\nb");
  // Alt+A: a push button's mnemonic clicks it and leaves the focus alone.
  With(VK_MENU, 'A', 'a');
  pump();
  EXPECT_EQ(applied, 1);
  EXPECT_EQ(FocusId(), 102);
  // WM_NEXTDLGCTL forward wraps round; a focused push button takes Enter itself.
  SendMessageA(dialog, WM_NEXTDLGCTL, 0, FALSE);
  EXPECT_EQ(FocusId(), 103);
  Key(VK_RETURN);
  pump();
  EXPECT_EQ(applied, 2);
  // The default button moves with DM_SETDEFID; Enter in a single-line field presses it.
  EXPECT_EQ(SendMessageA(dialog, DM_GETDEFID, 0, 0), MAKELONG(IDOK, DC_HASDEFID));
  SendMessageA(dialog, DM_SETDEFID, 103, 0);
  EXPECT_EQ(GetWindowLongA(GetDlgItem(dialog, 103), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  EXPECT_EQ(GetWindowLongA(GetDlgItem(dialog, IDOK), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
  SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, 101)), TRUE);
  Key(VK_RETURN);
  pump();
  EXPECT_EQ(applied, 3);
  EXPECT_TRUE(IsWindow(dialog));
  EndDialog(dialog, 1);
  EXPECT_FALSE(IsWindowVisible(dialog));  // a modeless dialog only hides
  DestroyWindow(dialog);
}

TEST_F(DialogTest, ItemsByIdAndCentring) {
  HWND dialog = CreateDialogA(nullptr, MAKEINTRESOURCEA(1300), owner, SampleProc);
  ASSERT_NE(dialog, nullptr);
  RECT d, o;
  GetWindowRect(dialog, &d);
  GetWindowRect(owner, &o);
  EXPECT_NEAR((d.left + d.right) / 2, (o.left + o.right) / 2, 1);
  EXPECT_NEAR((d.top + d.bottom) / 2, (o.top + o.bottom) / 2, 1);
  EXPECT_FALSE(IsWindowVisible(dialog));  // no WS_VISIBLE in its template

  struct Case {
    const char* text;
    BOOL isSigned;
    UINT value;
    BOOL ok;
  } cases[] = {{" 42 ", FALSE, 42, TRUE},       {"-7", TRUE, static_cast<UINT>(-7), TRUE},
               {"-7", FALSE, 0, FALSE},         {"4x", FALSE, 0, FALSE},
               {"", FALSE, 0, FALSE},           {"4294967295", FALSE, 4294967295u, TRUE},
               {"4294967296", FALSE, 0, FALSE}, {"2147483648", TRUE, 0, FALSE}};
  for (const Case& c : cases) {
    SetDlgItemTextA(dialog, 101, c.text);
    BOOL ok = -1;
    EXPECT_EQ(GetDlgItemInt(dialog, 101, &ok, c.isSigned), c.value) << c.text;
    EXPECT_EQ(ok, c.ok) << c.text;
  }
  SetDlgItemInt(dialog, 101, static_cast<UINT>(-12), TRUE);
  char text[16];
  EXPECT_EQ(GetDlgItemTextA(dialog, 101, text, sizeof text), 3u);
  EXPECT_STREQ(text, "-12");
  EXPECT_EQ(GetDlgItemTextA(dialog, 999, text, sizeof text), 0u);

  CheckRadioButton(dialog, 201, 203, 203);
  EXPECT_EQ(IsDlgButtonChecked(dialog, 203), BST_CHECKED);
  CheckRadioButton(dialog, 201, 203, 201);
  EXPECT_EQ(IsDlgButtonChecked(dialog, 201), BST_CHECKED);
  EXPECT_EQ(IsDlgButtonChecked(dialog, 203), BST_UNCHECKED);
  CheckDlgButton(dialog, 301, BST_CHECKED);
  EXPECT_EQ(IsDlgButtonChecked(dialog, 301), BST_CHECKED);

  // Tab order wraps; the group of the radio buttons ends at the check box's WS_GROUP.
  HWND edit = GetDlgItem(dialog, 101), cancel = GetDlgItem(dialog, IDCANCEL);
  EXPECT_EQ(GetNextDlgTabItem(dialog, cancel, FALSE), edit);
  EXPECT_EQ(GetNextDlgTabItem(dialog, edit, TRUE), cancel);
  EXPECT_EQ(GetNextDlgGroupItem(dialog, GetDlgItem(dialog, 203), FALSE), GetDlgItem(dialog, 201));
  EXPECT_EQ(GetNextDlgGroupItem(dialog, GetDlgItem(dialog, 201), TRUE), GetDlgItem(dialog, 203));
  EXPECT_EQ(GetDlgCtrlID(GetDlgItem(dialog, 202)), 202);

  EXPECT_EQ(LoadAcceleratorsA(nullptr, MAKEINTRESOURCEA(1)), nullptr);
  MSG msg;
  EXPECT_EQ(TranslateAcceleratorA(dialog, nullptr, &msg), 0);
  DestroyWindow(dialog);
}

}  // namespace
