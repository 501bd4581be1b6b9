// The dialog base with no display: the remembered place, the Help button and the help query,
// and the list that reports the Delete key.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "editor/document/options/EditorOptions.h"
#include "editor/shell/dialogs/DeletableList.h"
#include "editor/shell/dialogs/HelpDialog.h"
#include "platform/kit/Application.h"
#include "platform/kit/Frame.h"
#include "platform/win/Gui.h"
#include "platform/win/input/InputEvents.h"
#include "platform/win/resources/Resources.h"
#include "platform/win/window/WindowObject.h"
#include "tests/platform/win/TempFolder.h"

namespace {

// The tests rely on three ids here: 700 for the dialog, 701 for the list that DeletableList2
// attaches to, and 2, which is IDCANCEL.
constexpr char kScript[] = R"(
DIALOG 700 "Goto Line" 0 0 160 80
  STYLE DS_MODALFRAME WS_POPUP WS_CAPTION WS_SYSMENU
  LISTBOX       701  ""        8  8  80 40 LBS_NOTIFY WS_TABSTOP
  DEFPUSHBUTTON 1    "OK"      8  60 40 14 WS_TABSTOP
  PUSHBUTTON    2    "Cancel"  56 60 40 14 WS_TABSTOP
  PUSHBUTTON    90   "&Help"   104 60 40 14 WS_TABSTOP
END
)";

// The help id also names the section that holds the dialog's place, so 56 is stored under
// Dialog56.
constexpr int kHelpId = 56;

// Keeps the last event and counts them all, so a test can tell a missing message from a repeated
// one.
struct Recorder : kit::EventHandler {
  win::UINT message = 0;
  win::WPARAM wParam = 0;
  win::LPARAM lParam = 0;
  int count = 0;
  win::LRESULT On(const kit::Event& e) {
    message = e.message;
    wParam = e.wParam;
    lParam = e.lParam;
    ++count;
    return 1;
  }
};

class HelpDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    Reset();
    // The script must be installed before a test builds a dialog, since the dialogs are created
    // from resource 700.
    win::ResourceScript script;
    std::string error;
    ASSERT_TRUE(script.Add("test", kScript, error)) << error;
    win::InstallResources(std::move(script));
    std::filesystem::create_directories(temp.File("prog"));
    options = std::make_unique<EditorOptions>(temp.File("prog") + "/vexa32");
    app = std::make_unique<kit::Application>(nullptr, nullptr, "", win::SW_SHOWNORMAL);
    frame = std::make_unique<kit::Frame>(nullptr, win::WS_OVERLAPPEDWINDOW, "Vexa");
    frame->Move(100, 50, 600, 400);
    app->SetMainWindow(frame.get());
  }
  void TearDown() override {
    // The kit objects go first; Reset then clears any windows and messages they left behind, and
    // the resources are emptied last.
    frame.reset();
    app.reset();
    options.reset();
    Reset();
    win::InstallResources({});
  }
  static void Reset() {
    // Leftover top-level windows and queued messages would carry over into the next test in the
    // same process, so this runs both before and after each one.
    for (win::HWND top : win::detail::WindowTable::Get().TopLevels()) win::DestroyWindow(top);
    win::detail::ResetQueue();
  }
  static void Pump() {
    win::MSG msg;
    // Takes only what is already queued and returns when nothing is left, so it never blocks.
    while (win::PeekMessageA(&msg, nullptr, 0, 0, win::PM_REMOVE)) {
      win::TranslateMessage(&msg);
      win::DispatchMessageA(&msg);
    }
  }
  static win::RECT RectOf(const kit::Window& w) {
    win::RECT r{};
    win::GetWindowRect(w.Handle(), &r);
    return r;
  }
  // The default of -7 means that nothing was stored, which keeps a missing key apart from a stored
  // 0.
  int Stored(const char* key) const { return options->Ini().ReadInt("Dialog56", key, -7); }
  // Offsets count from (100, 50), where SetUp puts the frame, and the dialog keeps its size. It
  // does not follow a frame that was moved later.
  void MoveBy(HelpDialog& dialog, int dx, int dy) {
    const win::RECT r = RectOf(dialog);
    dialog.Move(100 + dx, 50 + dy, r.right - r.left, r.bottom - r.top);
  }

  TempFolder temp;
  std::unique_ptr<EditorOptions> options;
  std::unique_ptr<kit::Application> app;
  std::unique_ptr<kit::Frame> frame;
};

TEST_F(HelpDialogTest, PlaceIsKeptRelativeToTheOwnerOnceAndRestored) {
  {
    HelpDialog dialog(frame.get(), 700, kHelpId, true);
    ASSERT_NE(dialog.Handle(), nullptr);
    MoveBy(dialog, 30, 40);
    dialog.SavePosition();
    MoveBy(dialog, 70, 80);  // saved once per dialog object: this place is not written
  }
  // The stored numbers are offsets from the owner, not screen coordinates: 130 - 100 = 30 and 90 -
  // 50 = 40.
  EXPECT_EQ(Stored("XPos"), 30);
  EXPECT_EQ(Stored("YPos"), 40);

  // With the owner at (200, 150), the stored offsets put the new dialog at 200 + 30 = 230 and 150
  // + 40 = 190.
  frame->Move(200, 150, 600, 400);
  HelpDialog again(frame.get(), 700, kHelpId, true);
  const win::RECT r = RectOf(again);
  EXPECT_EQ(r.left, 230);
  EXPECT_EQ(r.top, 190);
}

TEST_F(HelpDialogTest, NothingIsSavedInLineWithTheOwnerOrWithoutTheFlag) {
  {
    // SavePosition is not called here, so the end of the scope is the last chance to save. An
    // offset of 0 on one axis is enough to prevent it, although the other is 40.
    HelpDialog lined(frame.get(), 700, kHelpId, true);
    MoveBy(lined, 0, 40);  // left edge lined up with the owner's
  }
  EXPECT_EQ(Stored("XPos"), -7);
  {
    HelpDialog forgetful(frame.get(), 700, kHelpId, false);
    MoveBy(forgetful, 30, 40);
  }
  EXPECT_EQ(Stored("XPos"), -7);
  // A stored place off the screen's top left is raised to 0.
  options->Ini().WriteInt("Dialog56", "XPos", -500);
  options->Ini().WriteInt("Dialog56", "YPos", -500);
  // The owner is at (100, 50), so the stored offsets lead to (-400, -450), and each coordinate is
  // raised to 0 on its own.
  HelpDialog clamped(frame.get(), 700, kHelpId, true);
  EXPECT_EQ(RectOf(clamped).left, 0);
  EXPECT_EQ(RectOf(clamped).top, 0);
}

TEST_F(HelpDialogTest, HelpButtonAsksTheMainFrameAndTheQueryAnswersTheId) {
  Recorder frameSide;
  frame->BindRegistered("VexaDialogHelp", &frameSide, &Recorder::On);
  // A second frame owns the dialog but is not the application's main window, which separates the
  // two possible receivers.
  kit::Frame middle(nullptr, win::WS_OVERLAPPEDWINDOW, "owner");
  HelpDialog dialog(&middle, 700, kHelpId, true);
  win::SendMessageA(dialog.Handle(), win::WM_COMMAND, HelpDialog::kHelpButton, 0);
  // The request is posted, so it reaches the frame only once the queue is pumped.
  Pump();
  ASSERT_EQ(frameSide.count, 1);  // posted to the frame, not to the nested owner
  EXPECT_EQ(frameSide.wParam, static_cast<win::WPARAM>(kHelpId));

  // The same registered message has two uses: sent to the main frame it asks for help with the id
  // in wParam, and sent to a dialog it asks for that dialog's id.
  const win::UINT query = win::RegisterWindowMessageA("VexaDialogHelp");
  std::int32_t answer = 0;
  EXPECT_EQ(win::SendMessageA(dialog.Handle(), query, 0, reinterpret_cast<win::LPARAM>(&answer)),
            kHelpId);
  EXPECT_EQ(answer, kHelpId);
  // The id is also the return value, so a null lParam is accepted and only the write is left out.
  EXPECT_EQ(win::SendMessageA(dialog.Handle(), query, 0, 0), kHelpId);
}

TEST_F(HelpDialogTest, CancelEndsWithZero) {
  HelpDialog dialog(frame.get(), 700, kHelpId, false);
  // Shown modeless so that control returns to the test, which can then send the cancel command
  // itself.
  dialog.ShowModeless();
  win::SendMessageA(dialog.Handle(), win::WM_COMMAND, win::IDCANCEL, 0);
  EXPECT_EQ(dialog.Result(), 0);
}

TEST_F(HelpDialogTest, DeleteKeyInTheListIsReportedOnlyWithASelection) {
  HelpDialog dialog(frame.get(), 700, kHelpId, false);
  DeletableList2 list(&dialog, 701);
  list.Add("one");
  list.Add("two");
  Recorder dialogSide;
  // Bound on the dialog, because the list reports the key to its parent instead of removing the
  // item itself.
  dialog.Bind(DeletableList::DeleteItemMessage(), &dialogSide, &Recorder::On);
  dialog.ShowModeless();
  // Posted keys go to the window with the focus, so without this the list would not see the Delete
  // key.
  list.SetFocus();

  win::input::PostKey(win::input::KeyEvent{win::VK_DELETE, true});
  Pump();
  EXPECT_EQ(dialogSide.count, 0);

  // The index counts from 0, so this selects "two", and the report carries the same 1 in wParam.
  list.Select(1);
  win::input::PostKey(win::input::KeyEvent{win::VK_DELETE, true});
  Pump();
  ASSERT_EQ(dialogSide.count, 1);
  EXPECT_EQ(dialogSide.wParam, 1u);
  // The list is cast to its base class first because the message carries a DeletableList pointer,
  // and a base pointer need not have the same address as the derived object.
  EXPECT_EQ(dialogSide.lParam, reinterpret_cast<win::LPARAM>(static_cast<DeletableList*>(&list)));
}

}  // namespace
