// The help frame with no display: F1 on a highlighted menu item shows that command's topic of
// the program's help file, F1 in a dialog asks the dialog for its help id and the frame
// answers, and a missing help file makes no call.
#include "editor/shell/frame/HelpFrame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/document/helpers/ChooseEditorFont.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/shell/dialogs/HelpDialog.h"
#include "editor/shell/frame/HelpContexts.h"
#include "platform/help/HelpBook.h"
#include "platform/help/HelpViewer.h"
#include "platform/help/WinHelp.h"
#include "platform/kit/Application.h"
#include "platform/kit/Dialog.h"
#include "platform/win/Gui.h"
#include "platform/win/input/KeyState.h"
#include "platform/win/message/Hook.h"
#include "platform/win/resources/Resources.h"
#include "platform/win/window/WindowObject.h"
#include "tests/platform/win/TempFolder.h"

namespace {

constexpr char kScript[] = R"(
DIALOG 700 "Goto Line" 0 0 160 80
  STYLE DS_MODALFRAME WS_POPUP WS_CAPTION WS_SYSMENU
  EDITTEXT      701  ""        8  8  80 12 WS_TABSTOP
  DEFPUSHBUTTON 1    "OK"      8  60 40 14 WS_TABSTOP
END
)";

struct SilentPresenter : help::HelpPresenter {
  void Show(help::HelpViewer&) override {}
  void Close() override {}
};

// The base frame, with the dialog requests it receives recorded.
class TestFrame : public HelpFrame {
 public:
  TestFrame() : HelpFrame("Vexa", nullptr, 1500) {}
  int helpId = -100, controlId = -100, requests = 0;
  using HelpFrame::OnClose;

 protected:
  int OnDialogHelp(int id, int control) override {
    helpId = id;
    controlId = control;
    ++requests;
    return HelpFrame::OnDialogHelp(id, control);
  }
};

// Records WM_KEYDOWN VK_MENU, which closes a menu.
struct MenuCloser : kit::EventHandler {
  int closed = 0;
  win::LRESULT On(const kit::Event& e) {
    if (e.wParam == static_cast<win::WPARAM>(win::VK_MENU)) ++closed;
    return 0;
  }
};

class HelpFrameTest : public testing::Test {
 protected:
  void SetUp() override {
    Reset();
    win::ResourceScript script;
    std::string error;
    ASSERT_TRUE(script.Add("test", kScript, error)) << error;
    win::InstallResources(std::move(script));
    options = std::make_unique<EditorOptions>(temp.File("vexa32"));
    app = std::make_unique<kit::Application>(nullptr, nullptr, "", win::SW_SHOWNORMAL);
    frame = std::make_unique<TestFrame>();
    app->SetMainWindow(frame.get());
    help::SetHelpPresenter(&presenter);
    // The help file compiled beside the test program, as beside the editor.
    ASSERT_EQ(frame->SetHelpFile("Vexa.hlp"), 1) << frame->HelpPath();
    frame->SetHelpContexts(CommandHelpContexts(), CommandHelpContextCount());
  }
  void TearDown() override {
    help::HelpViewer::Get().Quit();
    help::SetHelpPresenter(nullptr);
    frame.reset();
    app.reset();
    options.reset();
    Reset();
    win::InstallResources({});
    win::detail::ResetKeyState();
  }
  static void Reset() {
    for (win::HWND top : win::detail::WindowTable::Get().TopLevels()) win::DestroyWindow(top);
    win::detail::ResetQueue();
  }
  static void Pump() {
    win::MSG msg;
    while (win::PeekMessageA(&msg, nullptr, 0, 0, win::PM_REMOVE)) win::DispatchMessageA(&msg);
  }
  static void SetF1(bool down) {
    win::MSG key{};
    key.message = down ? win::WM_KEYDOWN : win::WM_KEYUP;
    key.wParam = win::VK_F1;
    win::detail::ApplyToKeyState(key);
  }
  static std::uint32_t ShownContext() {
    const help::HelpViewer& viewer = help::HelpViewer::Get();
    if (!viewer.IsOpen() || viewer.CurrentTopic() < 0) return 0;
    return viewer.Book().topics[static_cast<std::size_t>(viewer.CurrentTopic())].context;
  }
  // F1 pressed while the menu item is highlighted and the menu waits.
  void F1OnMenuItem(int id, win::HWND menuOwner) {
    win::SendMessageA(frame->Handle(), win::WM_MENUSELECT, win::MAKEWPARAM(id, win::MF_HILITE), 0);
    SetF1(true);
    win::SendMessageA(frame->Handle(), win::WM_ENTERIDLE, win::MSGF_MENU,
                      reinterpret_cast<win::LPARAM>(menuOwner));
    SetF1(false);
  }

  TempFolder temp;
  SilentPresenter presenter;
  std::unique_ptr<EditorOptions> options;
  std::unique_ptr<kit::Application> app;
  std::unique_ptr<TestFrame> frame;
};

TEST_F(HelpFrameTest, F1OnAMenuItemClosesTheMenuAndShowsItsTopic) {
  MenuCloser closer;
  frame->Bind(win::WM_KEYDOWN, &closer, &MenuCloser::On);
  const struct {
    int id;
    std::uint32_t context;
  } items[] = {{1004, 61484}, {1014, 61489}, {1060, 56323}, {1098, 54278}, {1251, 64527}};
  for (const auto& item : items) {
    F1OnMenuItem(item.id, frame->Handle());
    EXPECT_EQ(ShownContext(), item.context) << item.id;
  }
  EXPECT_EQ(closer.closed, 5);
  // An item without a topic shows the contents, the file's first topic.
  F1OnMenuItem(1999, frame->Handle());
  EXPECT_EQ(help::HelpViewer::Get().CurrentTopic(), 0);
  EXPECT_TRUE(frame->HelpUsed());
}

TEST_F(HelpFrameTest, OnlyF1DownInAWaitingMenuAsksForHelp) {
  win::SendMessageA(frame->Handle(), win::WM_MENUSELECT, win::MAKEWPARAM(1004, win::MF_HILITE), 0);
  win::SendMessageA(frame->Handle(), win::WM_ENTERIDLE, win::MSGF_MENU,
                    reinterpret_cast<win::LPARAM>(frame->Handle()));  // F1 is up
  SetF1(true);
  win::SendMessageA(frame->Handle(), win::WM_ENTERIDLE, win::MSGF_DIALOGBOX,
                    reinterpret_cast<win::LPARAM>(frame->Handle()));  // a dialog waits
  EXPECT_FALSE(help::HelpViewer::Get().IsOpen());
  EXPECT_FALSE(frame->HelpUsed());
}

TEST_F(HelpFrameTest, F1InADialogAsksItsHelpIdAndTheFrameAnswers) {
  win::MSG f1{};
  f1.message = win::WM_KEYDOWN;
  f1.wParam = win::VK_F1;
  {
    HelpDialog dialog(frame.get(), 700, 56, false);
    f1.hwnd = win::GetDlgItem(dialog.Handle(), 701);
    EXPECT_TRUE(win::CallMsgFilterA(&f1, win::MSGF_DIALOGBOX));  // the key is taken
    Pump();
    EXPECT_EQ(frame->helpId, 56);
    EXPECT_EQ(frame->controlId, 701);
  }
  {
    // A dialog of another kind leaves the id of the common dialog announced, or -1.
    kit::Dialog plain(frame.get(), 700);
    f1.hwnd = win::GetDlgItem(plain.Handle(), 701);
    CommonDialogHelpId = 50;
    win::CallMsgFilterA(&f1, win::MSGF_DIALOGBOX);
    CommonDialogHelpId = -1;
    Pump();
    EXPECT_EQ(frame->helpId, 50);
    win::CallMsgFilterA(&f1, win::MSGF_DIALOGBOX);
    Pump();
    EXPECT_EQ(frame->helpId, -1);
    // Other keys and other loops pass on.
    f1.wParam = win::VK_F2;
    EXPECT_FALSE(win::CallMsgFilterA(&f1, win::MSGF_DIALOGBOX));
    f1.wParam = win::VK_F1;
    EXPECT_FALSE(win::CallMsgFilterA(&f1, win::MSGF_MENU));
    Pump();
  }
  EXPECT_EQ(frame->requests, 3);
  EXPECT_EQ(help::HelpViewer::Get().CurrentTopic(), 0);  // the base answers with the contents
}

// F1 always answers: every menu command's context and every dialog's help id has its topic.
TEST_F(HelpFrameTest, TheHelpFileHasATopicForEveryContext) {
  help::HelpBook book;
  ASSERT_TRUE(help::ReadHelpFile(TempFolder::Read(frame->HelpPath()), book));
  const HelpContextRow* rows = CommandHelpContexts();
  for (int n = 0; n < CommandHelpContextCount(); ++n)
    EXPECT_GE(book.FindContext(rows[n].context), 0)
        << "command " << rows[n].commandId << " context " << rows[n].context;
  int dialogs = 0;
  for (int id = 0; id < 200; ++id) {
    const std::uint32_t context = HelpContextForDialog(id);
    if (context == 0) continue;
    ++dialogs;
    EXPECT_GE(book.FindContext(context), 0) << "help id " << id << " context " << context;
  }
  EXPECT_EQ(dialogs, 36);
  EXPECT_EQ(book.topics[0].caption, "Vexa Help Contents");
}

TEST_F(HelpFrameTest, AMissingHelpFileMakesNoCall) {
  EXPECT_EQ(frame->SetHelpFile("Absent.hlp"), 0);
  EXPECT_EQ(frame->ShowHelp(win::HELP_INDEX, 0), 0);
  F1OnMenuItem(1004, frame->Handle());
  EXPECT_FALSE(help::HelpViewer::Get().IsOpen());
  EXPECT_FALSE(frame->HelpUsed());
}

}  // namespace
