// Help in the real editor: F1 on a highlighted menu item and F1 in a dialog show their topics
// of the program's own help file in the viewer, as do the Help button and the Help menu.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "editor/document/options/EditorOptions.h"
#include "editor/shell/bars/MainStatusControlBar.h"
#include "editor/shell/frame/MainFrame.h"
#include "editor/shell/help/HelpKeywordFile.h"
#include "editor/shell/help/QuickHelp.h"
#include "editor/view/keymaps/CommandIds.h"
#include "platform/help/HelpViewer.h"
#include "platform/help/HelpWindow.h"
#include "platform/qt/WindowPicture.h"
#include "platform/win/Gui.h"
#include "platform/win/menu/Menus.h"
#include "tests/editor/shell/help/HelpFileWriter.h"
#include "tests/editor/vexa32/EditorDriver.h"

namespace fs = std::filesystem;

namespace {

using editor_driver::Command;
using editor_driver::RunEditor;

win::HWND FrameWindow() { return MainFrame::Instance()->Handle(); }

// Posted, not sent: the key waits in the queue until the calling step has returned, as a typed key
// would.
void PostKey(win::HWND to, int vk, bool down) {
  // The low word of lParam is the repeat count, 1. A key-up also sets bits 30 and 31, for a key
  // that was down and is now released, hence 0xC0000001.
  win::PostMessageA(to, down ? win::WM_KEYDOWN : win::WM_KEYUP, static_cast<win::WPARAM>(vk),
                    down ? 1 : 0xC0000001);
}

void SavePicture(win::HWND window, const char* name) {
  EXPECT_TRUE(qt::SaveWindowPicture(window, editor_driver::PicturePath(name).c_str())) << name;
}

// The context number of the topic on show. 0 stands for both a closed viewer and one without a
// current topic, so a comparison with a real context fails in either case instead of reading past
// the topics.
std::uint32_t ShownContext() {
  const help::HelpViewer& viewer = help::HelpViewer::Get();
  if (!viewer.IsOpen() || viewer.CurrentTopic() < 0) return 0;
  return viewer.Book().topics[static_cast<std::size_t>(viewer.CurrentTopic())].context;
}

class HelpEndToEndTest : public editor_driver::EditorSession {
 protected:
  HelpEndToEndTest() : EditorSession("help") {}
};

TEST_F(HelpEndToEndTest, F1OnAMenuItemAndInADialogShowTheirTopics) {
  helptest::HelpFileSpec spec;
  spec.keywords = {"printf"};
  for (const char* name : {"clib.hlp", "posix.hlp", "win32.hlp"})
    std::ofstream(folder_ / name, std::ios::binary) << helptest::WriteHelpFile(spec);
  // Kept outside the steps because one step finds the dialog and two later ones post to it.
  win::HWND dialog = nullptr;
  // What a step posts is handled only after it returns, so an action and the check of its result
  // sit in different steps throughout.
  RunEditor({}, {
                    [] {
                      // Alt+F opens the File menu on New; three steps down is Save.
                      win::PostMessageA(FrameWindow(), win::WM_SYSCOMMAND, win::SC_KEYMENU, 'f');
                    },
                    [] {
                      for (int n = 0; n < 3; ++n) {
                        PostKey(FrameWindow(), win::VK_DOWN, true);
                        PostKey(FrameWindow(), win::VK_DOWN, false);
                      }
                    },
                    [] { PostKey(FrameWindow(), win::VK_F1, true); },
                    [] {
                      // The release comes a step after the press, so the key-down has had its turn
                      // before the topic is read.
                      PostKey(FrameWindow(), win::VK_F1, false);
                      EXPECT_EQ(ShownContext(), 61484u);  // File | Save
                    },
                    [] {
                      SavePicture(help::HelpWindow::Get().Window(), "vexa32_help.png");
                      // Opens the dialog that the next step picks up as the active window.
                      Command(cmd::HelpQuickSetup);
                    },
                    [&] {
                      dialog = win::GetActiveWindow();
                      // With no dialog open the frame itself would be active. A failed ASSERT
                      // returns from this lambda only, not from the test.
                      ASSERT_NE(dialog, FrameWindow());
                      SavePicture(dialog, "vexa32_quick_configuration.png");
                      // The key goes to the focused control inside the dialog, where a user's F1
                      // would arrive, not to the dialog window.
                      PostKey(win::GetFocus(), win::VK_F1, true);
                    },
                    [&] {
                      PostKey(win::GetFocus(), win::VK_F1, false);
                      EXPECT_EQ(ShownContext(), 54282u);  // the Quick Configuration dialog
                      // Moves the viewer off the dialog's topic. Without this the next step would
                      // find 54282 still there from F1 and pass even if the Help button did
                      // nothing.
                      help::HelpViewer::Get().ShowContents();
                      win::PostMessageA(dialog, win::WM_COMMAND, 90, 0);  // its Help button
                    },
                    [&] {
                      EXPECT_EQ(ShownContext(), 54282u);
                      // 2 is IDCANCEL. The dialog is dismissed before the Help menu's topic is
                      // looked at.
                      win::PostMessageA(dialog, win::WM_COMMAND, 2, 0);
                      Command(cmd::HelpKeys);
                    },
                    [] {
                      EXPECT_EQ(ShownContext(), 54274u);
                      // Closing the frame ends the editor, which lets RunEditor return to the
                      // check below.
                      win::PostMessageA(FrameWindow(), win::WM_CLOSE, 0, 0);
                    },
                });
  EXPECT_FALSE(help::HelpViewer::Get().IsOpen());  // WinHelp closed with the frame
}

// Without the help file the Help menu reports 4160; About runs; quick help looks the word at
// the cursor up in an installed index, and reports a cursor on no word; F1 in Goto Line.
TEST_F(HelpEndToEndTest, HelpCommandsAndQuickHelpAtTheCursor) {
  // The first line is left empty for the case of a cursor on no word. printf starts the second
  // line, so a single move down puts the cursor on it.
  std::ofstream(folder_ / "words.c") << "\nprintf(\"%d\", 1);\n";
  helptest::HelpFileSpec spec;
  spec.title = "C Library";
  spec.keywords = {"fopen", "printf", "puts"};
  // printf is the one keyword the two help files share. It has a single match while only this file
  // is indexed and two once posix.hlp is indexed as well.
  std::ofstream(folder_ / "clib.hlp", std::ios::binary) << helptest::WriteHelpFile(spec);
  spec.title = "POSIX Programmer's Guide";
  spec.keywords = {"open", "printf", "read"};
  std::ofstream(folder_ / "posix.hlp", std::ios::binary) << helptest::WriteHelpFile(spec);
  // Paths set in one step and needed in later ones, so they must outlive the lambdas.
  std::string helpFile, index, second;
  RunEditor({"words.c"},
            {
                [&] {
                  Command(cmd::HelpQuickHelp);  // the cursor is on the empty first line
                },
                [&] {
                  EXPECT_EQ(MainFrame::Instance()->Bar()->Message(),
                            "No word has been highlighted.");
                  helpFile = MainFrame::Instance()->HelpPath();
                  // Moved aside, not deleted: HelpIndex must fail to find the file now, while the
                  // last steps show one of its topics again.
                  fs::rename(helpFile, helpFile + ".away");
                  Command(cmd::HelpIndex);
                },
                [&] {
                  // Put back before the checks, now that the command has met the missing file.
                  fs::rename(helpFile + ".away", helpFile);
                  EXPECT_EQ(MainFrame::Instance()->Bar()->Message(),
                            "Error loading '" + helpFile + "' help file!");
                  // The failed load must leave no empty viewer behind.
                  EXPECT_FALSE(help::HelpViewer::Get().IsOpen());
                  Command(cmd::HelpAbout);
                },
                [&] {
                  const win::HWND about = win::GetActiveWindow();
                  char caption[32] = "";
                  win::GetWindowTextA(about, caption, sizeof caption);
                  EXPECT_STREQ(caption, "About Vexa");
                  // 1 is IDOK, which closes the About box so that the following commands reach the
                  // frame.
                  win::PostMessageA(about, win::WM_COMMAND, 1, 0);
                  std::string help = (folder_ / "clib.hlp").string();
                  index = QuickHelp::HelpFolder() + "e2e-clib.QIX";
                  // The index has to exist before quick help is asked for, as the lookup goes
                  // through it and not through the help file.
                  EXPECT_EQ(BuildHelpKeywordFile(help, index), kHelpIndexBuilt);
                  // From the empty line to the start of printf.
                  Command(cmd::MoveLineDown);
                  Command(cmd::HelpQuickHelp);
                },
                [&] {
                  // One match needs no choice: the viewer opens that help file directly, with the
                  // word as its search text.
                  const help::HelpViewer& viewer = help::HelpViewer::Get();
                  EXPECT_EQ(viewer.Path(), (folder_ / "clib.hlp").string());
                  EXPECT_EQ(viewer.SearchText(), "printf");
                  // With a second help file holding the word, Quick Search lets one choose.
                  std::string help = (folder_ / "posix.hlp").string();
                  second = QuickHelp::HelpFolder() + "e2e-posix.QIX";
                  EXPECT_EQ(BuildHelpKeywordFile(help, second), kHelpIndexBuilt);
                  // The cursor has not moved, so this looks up printf again, now with two indexes
                  // holding it.
                  Command(cmd::HelpQuickHelp);
                },
                [&] {
                  const win::HWND chooser = win::GetActiveWindow();
                  ASSERT_NE(chooser, FrameWindow());
                  SavePicture(chooser, "vexa32_quick_help.png");
                  // Cancelled without a choice; that the chooser came up is all this step needs.
                  win::PostMessageA(chooser, win::WM_COMMAND, 2, 0);
                  // Both indexes were written to HelpFolder() and not straight into folder_, so
                  // they are deleted here by name.
                  fs::remove(index);
                  fs::remove(second);
                },
                [] { Command(cmd::LineGoto); },
                [] { PostKey(win::GetFocus(), win::VK_F1, true); },
                [] {
                  PostKey(win::GetFocus(), win::VK_F1, false);
                  EXPECT_EQ(ShownContext(), 58385u);  // the Goto Line dialog's topic
                  // The dialog's cancel is posted ahead of the frame's close, so the dialog is
                  // told to go first.
                  win::PostMessageA(win::GetActiveWindow(), win::WM_COMMAND, 2, 0);
                  win::PostMessageA(FrameWindow(), win::WM_CLOSE, 0, 0);
                },
            });
}

}  // namespace
