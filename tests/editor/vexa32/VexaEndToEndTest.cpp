/*
 * Runs the real editor in a private folder and drives it as a user would, through commands, typed
 * characters, mouse messages, dialogs and a second process. Each part hands RunEditor the start-up
 * arguments and a list of steps. A step issues its commands and the following step looks at what
 * came of them, so the split between steps is part of the test. Results travel out of the steps
 * through locals captured by reference and are checked once RunEditor returns. The last step of a
 * run has to bring about the editor's end, by an exit command or by closing the frame.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "editor/document/options/EditorOptions.h"
#include "editor/document/text/TextDocument.h"
#include "editor/document/text/TextLine.h"
#include "editor/shell/bars/MainStatusControlBar.h"
#include "editor/shell/bars/MainToolbar.h"
#include "editor/shell/frame/MainFrame.h"
#include "editor/vexa32/VexaEntry.h"
#include "editor/view/keymaps/CommandIds.h"
#include "editor/view/pane/EditPane.h"
#include "editor/view/window/DocumentWindow.h"
#include "platform/qt/QtProgram.h"
#include "platform/qt/WindowPicture.h"
#include "platform/win/Gui.h"
#include "platform/win/input/InputEvents.h"
#include "tests/editor/vexa32/EditorDriver.h"

namespace fs = std::filesystem;

namespace {

using editor_driver::AnswerBox;
using editor_driver::Command;
using editor_driver::ReadFile;
using editor_driver::RunEditor;

// Runs then once ready answers true (polled every 50 ms, for at most 10 s; then it runs anyway
// and the checks after it tell what did not come).
void WaitUntil(std::function<bool()> ready, std::function<void()> then, int triesLeft = 200) {
  // The condition is asked before the count, so a condition that comes true on the last try still
  // counts. The caller can't tell which of the two ended the wait.
  if (ready() || triesLeft == 0) {
    then();
    return;
  }
  // Both functions are copied into the timer's lambda because the caller has returned by the time
  // it fires. What they refer to must live longer still: in OpenAndDrop that is the locals outside
  // RunEditor.
  QTimer::singleShot(50, [ready, then, triesLeft] { WaitUntil(ready, then, triesLeft - 1); });
}

// Picks a file in the file dialog that the next step opens, as soon as it shows, and again
// while that dialog is still up (a pick made while it is being set up can be lost).
void PickWhileShown(QPointer<QFileDialog> dialog, const std::string& path, int triesLeft) {
  // This is the normal end of the chain: the dialog is gone, or it is no longer the active modal
  // widget. The QPointer turns null when the dialog is deleted, so a late timer does not touch a
  // dead object.
  if (dialog.isNull() || QApplication::activeModalWidget() != dialog.data()) return;
  // Tested after the check for a closed dialog, so a pick that worked on the last try is no
  // failure. Started with 25, the chain makes 25 picks 200 ms apart, about 5 seconds.
  if (triesLeft == 0) {
    ADD_FAILURE() << "the file dialog did not take " << path;
    return;
  }
  dialog->selectFile(QString::fromStdString(path));
  // Called by name through the meta-object, since accept is protected in QFileDialog.
  QMetaObject::invokeMethod(dialog.data(), "accept");
  QTimer::singleShot(200,
                     [dialog, path, triesLeft] { PickWhileShown(dialog, path, triesLeft - 1); });
}

// Call this before the command that opens the dialog: a modal dialog runs its own event loop, and
// the timer set here fires inside it. It looks every 50 ms, with 100 further tries after the
// first, so about 5 seconds pass before the failure is recorded.
void AnswerFileDialog(const std::string& path, int triesLeft = 100) {
  QTimer::singleShot(50, [path, triesLeft] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      if (triesLeft > 0)
        AnswerFileDialog(path, triesLeft - 1);
      else
        ADD_FAILURE() << "no file dialog showed";
      return;
    }
    PickWhileShown(QPointer<QFileDialog>(dialog), path, 25);
  });
}

// Posts one WM_CHAR for each character to the window that has the focus at the time of the call.
// The messages are only queued here, so the text shows in the document after the step has
// returned, and a step that checks it must be a later one.
void Type(const char* text) {
  const win::HWND focus = win::GetFocus();
  for (const char* p = text; *p; ++p)
    win::PostMessageA(focus, win::WM_CHAR, static_cast<win::WPARAM>(*p), 1);
}

// Can be null when no document window is active, so steps test it before they use it.
DocumentWindow* Active() { return MainFrame::Instance()->ActiveDocumentWindow(); }

class VexaEndToEndTest : public editor_driver::EditorSession {
 protected:
  VexaEndToEndTest() : EditorSession("e2e") {}
  void SetUp() override {
    // The base class's set-up runs before folder_ is used. Each stream is a temporary that closes
    // at the end of its statement, so both files are complete before an editor starts. The parts
    // below compare against these exact contents.
    EditorSession::SetUp();
    std::ofstream(folder_ / "one.c") << "int main(void)\n{\n  return 0;\n}\n";
    std::ofstream(folder_ / "two.txt") << "first line\nsecond line\n";
  }

  // One editor runs at a time (they share the running-editor atom and the INI file), so the
  // paths are parts of one test, run in order.
  void OpenTypeSaveCloseRestart();
  void PlacementIsWrittenAtExit();
  void ToolbarClickAndLineColumn();
  void SecondInstanceHandsOver();
  void OpenAndDrop();
};

// The parts share one fixture and therefore the same two files: two.txt is already changed when
// the later parts run. A failed ASSERT leaves just the step or part it stands in, and the
// following parts still run.
TEST_F(VexaEndToEndTest, UserPaths) {
  OpenTypeSaveCloseRestart();
  // Without the old INI file, the placement found after the next part must have been written by
  // that part's own run. OpenTypeSaveCloseRestart does not remove the file between its three runs,
  // as it tests what one start keeps for the next.
  fs::remove(ini_);
  PlacementIsWrittenAtExit();
  fs::remove(ini_);
  ToolbarClickAndLineColumn();
  fs::remove(ini_);
  SecondInstanceHandsOver();
  fs::remove(ini_);
  OpenAndDrop();
}

void VexaEndToEndTest::OpenTypeSaveCloseRestart() {
  const fs::path one = folder_ / "one.c";
  const fs::path two = folder_ / "two.txt";
  std::string oneName;
  std::string pasted;
  int opened = 0;
  RunEditor({"one.c", "two.txt"},
            {
                [&] {
                  // The count is taken before the window commands, and the file named last on the
                  // command line is expected to be the active one. WindowNext then switches
                  // between these two documents, which the later steps rely on.
                  opened = static_cast<int>(MainFrame::Instance()->DocumentWindows().size());
                  ASSERT_NE(Active(), nullptr);
                  EXPECT_STREQ(Active()->FullPath(), two.c_str());
                  Command(cmd::WindowTileVertical);
                  // Goes in at the start of two.txt, where the cursor stands after opening: "first
                  // line" becomes "New first line".
                  Type("New ");
                  Command(cmd::FileName);
                },
                [&] {
                  EXPECT_TRUE(qt::SaveWindowPicture(
                      MainFrame::Instance()->Handle(),
                      editor_driver::PicturePath("vexa32_frame.png").c_str()));
                  Command(cmd::FileSave);
                },
                [&] {
                  // The file is read one step after FileSave, when the command has been carried
                  // out.
                  EXPECT_EQ(ReadFile(two), "New first line\nsecond line\n");
                  Command(cmd::WindowNext);
                },
                [&] {
                  ASSERT_NE(Active(), nullptr);
                  oneName = Active()->FullPath();
                  // Marked and copied here, pasted into the other and saved there.
                  Command(cmd::MarkSelectAll);
                  Command(cmd::MarkCopyEx);
                  Command(cmd::WindowNext);
                },
                [&] {
                  // The active window is two.txt again, so the paste and the save change that file
                  // and leave one.c as it is on disk.
                  Command(cmd::MarkPasteEx);
                  Command(cmd::FileSave);
                },
                [&] {
                  pasted = ReadFile(two);
                  Command(cmd::WindowNext);
                },
                [&] { Type("x"); },
                [&] {
                  // Closing the frame asks about the modified one; No leaves the file as it was.
                  AnswerBox("&No");
                  // The answer is set up before the close is posted, because the question box is
                  // modal and has to be answered while it is up.
                  win::PostMessageA(MainFrame::Instance()->Handle(), win::WM_CLOSE, 0, 0);
                },
            });
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(oneName, one.string());
  // Only the presence of the block and of the old second line is checked, not where the paste
  // landed. The block is sought without its final newline.
  EXPECT_NE(pasted.find("int main(void)\n{\n  return 0;\n}"), std::string::npos) << pasted;
  EXPECT_NE(pasted.find("second line"), std::string::npos) << pasted;
  // The "x" typed into one.c was dropped with the answer No, so the file equals what SetUp wrote.
  EXPECT_EQ(ReadFile(one), "int main(void)\n{\n  return 0;\n}\n");

  // The next start reopens both from the start-up files; closing one puts it on the recent list.
  int reopened = 0;
  RunEditor({}, {
                    [&] {
                      reopened = static_cast<int>(MainFrame::Instance()->DocumentWindows().size());
                      // The exit waits for its own step, so that the document is closed by itself
                      // and not as part of the editor's end.
                      Command(cmd::FileClose);
                    },
                    [&] { Command(cmd::FileExit); },
                });
  EXPECT_EQ(reopened, 2);

  std::string recent;
  RunEditor({}, {
                    [&] {
                      recent = MainFrame::Instance()->RecentFile(0);
                      char text[300] = "";
                      // A maximized child puts its system menu first in the menu bar, which moves
                      // File from position 0 to 1.
                      win::HMENU file =
                          win::GetSubMenu(win::GetMenu(MainFrame::Instance()->Handle()),
                                          MainFrame::Instance()->IsChildMaximized() ? 1 : 0);
                      win::GetMenuStringA(file, cmd::FileReload1, text, sizeof text,
                                          win::MF_BYCOMMAND);
                      EXPECT_EQ(recent, text);
                      Command(cmd::FileExit);
                    },
                });
  // With an empty recent list and no such menu item, both texts would be empty and the comparison
  // in the step would pass. This check rules that out.
  EXPECT_FALSE(recent.empty());
}

void VexaEndToEndTest::PlacementIsWrittenAtExit() {
  RunEditor({}, {[&] {
                   // Shown as a normal window first, so the rectangle set next is the one a
                   // restored window has, and the state written is 1.
                   win::ShowWindow(MainFrame::Instance()->Handle(), win::SW_SHOWNORMAL);
                   win::MoveWindow(MainFrame::Instance()->Handle(), 40, 30, 700, 500, win::TRUE);
                 },
                 [&] { Command(cmd::FileExit); }});
  const std::string text = ReadFile(ini_);
  EXPECT_NE(text.find("[Frame Size]"), std::string::npos) << text;
  EXPECT_NE(text.find("x=40"), std::string::npos) << text;
  // The cx entry holds the right edge, not the width: 40 + 700 = 740.
  EXPECT_NE(text.find("cx=740"), std::string::npos) << text;
  EXPECT_NE(text.find("state=1"), std::string::npos) << text;
}

// A click on the toolbar's File New button, as the pointer makes it, opens a new document;
// typing in it moves the line and column in the status line.
void VexaEndToEndTest::ToolbarClickAndLineColumn() {
  // Both counts start at -1, so the check for one more window fails if the steps never ran.
  int before = -1;
  int after = -1;
  std::string lineColumn;
  RunEditor({"one.c"},
            {
                [&] {
                  before = static_cast<int>(MainFrame::Instance()->DocumentWindows().size());
                  win::HWND button = nullptr;
                  for (const auto& b : MainFrame::Instance()->Tools()->Buttons())
                    if (b->CommandId() == cmd::FileNew) button = b->Handle();
                  ASSERT_NE(button, nullptr);
                  win::RECT r;
                  win::GetClientRect(button, &r);
                  // The middle of the button in its own client coordinates, turned into screen
                  // coordinates before the pointer is moved and the click is posted there. Press
                  // and release use the same point, so they make one click.
                  win::POINT p{r.right / 2, r.bottom / 2};
                  win::ClientToScreen(button, &p);
                  win::input::SetCursorPosition(p);
                  win::input::PostMouse(win::WM_LBUTTONDOWN, button, p);
                  win::input::PostMouse(win::WM_LBUTTONUP, button, p);
                },
                [&] {
                  after = static_cast<int>(MainFrame::Instance()->DocumentWindows().size());
                  Type("abc");
                },
                [&] {
                  char text[64] = "";
                  win::GetWindowTextA(MainFrame::Instance()->Bar()->LineColumnPane()->Handle(),
                                      text, sizeof text);
                  lineColumn = text;
                  // The new document holds unsaved text, so the exit asks about it.
                  AnswerBox("&No");
                  Command(cmd::FileExit);
                },
            });
  EXPECT_EQ(after, before + 1);
  // Both numbers count from 1: after "abc" the cursor stands at column 1 + 3 = 4.
  EXPECT_EQ(lineColumn, " L:00001 C:0004");
}

// A second vexa32 started with a line option hands its file to the running one and ends.
void VexaEndToEndTest::SecondInstanceHandsOver() {
  const char* dir = std::getenv("VEXA_BIN_DIR");
  ASSERT_NE(dir, nullptr) << "VEXA_BIN_DIR names the built programs";
  const std::string program = std::string(dir) + "/vexa32";
  int status = -1;
  int line = -1;
  std::size_t windows = 0;
  std::ofstream(folder_ / "long.c") << std::string(30, '\n');
  RunEditor({"one.c"},
            {
                [&] {
                  // posix_spawn takes an array of writable strings ended by a null pointer, hence
                  // the local std::string objects. The file name is relative and is found through
                  // the working directory the child inherits.
                  std::string a0 = program, a1 = "-l12", a2 = "long.c";
                  char* args[] = {a0.data(), a1.data(), a2.data(), nullptr};
                  pid_t child = 0;
                  ASSERT_EQ(posix_spawn(&child, program.c_str(), nullptr, nullptr, args, environ),
                            0);
                  // Waits for the second process to end, so its exit status is known before the
                  // next step counts windows. If the start failed, status stays -1, which the
                  // check at the end does not accept as a normal exit.
                  waitpid(child, &status, 0);
                },
                [&] {
                  windows = MainFrame::Instance()->DocumentWindows().size();
                  if (Active()) line = Active()->CursorLine();
                  Command(cmd::FileExit);
                },
            });
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(windows, 2u);
  // The option counts lines from 1 and CursorLine from 0, so -l12 gives 11.
  EXPECT_EQ(line, 11);
}

// A file opened through the Open dialog, another dropped on the frame (inserting a file is
// a case of the frame's no-display tests). Each step waits for what the one before it brought.
void VexaEndToEndTest::OpenAndDrop() {
  const std::string two = (folder_ / "two.txt").string();
  std::string opened;
  std::size_t windows = 0;
  RunEditor({}, {
                    [&] {
                      AnswerFileDialog(two);
                      Command(cmd::FileOpen);
                    },
                    [&] {
                      // This step returns at once and the waits go on from timers. As no step
                      // follows, the exit command has to come from the innermost function.
                      WaitUntil(
                          [&] { return Active() && two == Active()->FullPath(); },
                          [&] {
                            // WaitUntil also gets here after its time is up, when there may be no
                            // active window. The name then stays empty and the check after the run
                            // fails.
                            if (Active()) opened = Active()->FullPath();
                            win::detail::PostDroppedFiles(MainFrame::Instance()->Handle(), {20, 20},
                                                          {(folder_ / "one.c").string()});
                            // This wait starts once the first file is open or its time is up.
                            // Started together with the first wait, it could not tell the dropped
                            // file from the opened one.
                            WaitUntil(
                                [] { return MainFrame::Instance()->DocumentWindows().size() == 2; },
                                [&] {
                                  windows = MainFrame::Instance()->DocumentWindows().size();
                                  Command(cmd::FileExit);
                                });
                          });
                    },
                });
  EXPECT_EQ(opened, two);
  EXPECT_EQ(windows, 2u);
}

}  // namespace
