// Compile, make and a configured tool in the real editor: the real cc and make run, their
// messages reach the output windows, and stepping to an error opens the file at its line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "editor/automation/output/CompilerOutputWindow.h"
#include "editor/automation/output/OutputWindow.h"
#include "editor/automation/output/ProjectOutputWindow.h"
#include "editor/automation/tools/ToolList.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/document/text/TextDocument.h"
#include "editor/shell/frame/FrameTools.h"
#include "editor/shell/frame/MainFrame.h"
#include "editor/view/keymaps/CommandIds.h"
#include "editor/view/pane/EditPane.h"
#include "editor/view/window/DocumentWindow.h"
#include "platform/qt/WindowPicture.h"
#include "platform/win/Gui.h"
#include "tests/editor/vexa32/EditorDriver.h"

namespace fs = std::filesystem;

namespace {

// Steps that only let time pass while a child process runs and the poll sees its end.
void Wait(std::vector<std::function<void()>>& steps, int count) {
  // Each empty step returns to the event loop at once, which is where the end of the child process
  // gets noticed. A blocking wait would keep the editor from seeing it.
  for (int i = 0; i < count; ++i) steps.push_back([] {});
}

// The dialog a command opened: pictured, then cancelled.
void PictureDialog(const char* name) {
  const win::HWND dialog = win::GetActiveWindow();
  // If the command opened nothing, the frame is still the active window; stopping here keeps the
  // cancel from being posted to it.
  ASSERT_NE(dialog, MainFrame::Instance()->Handle()) << "no dialog open for " << name;
  EXPECT_TRUE(qt::SaveWindowPicture(dialog, editor_driver::PicturePath(name).c_str()));
  // Posted, so the dialog closes after this step has returned and the next step finds the frame
  // free for its command.
  win::PostMessageA(dialog, win::WM_COMMAND, win::IDCANCEL, 0);
}

// A window that was never created counts as one without the text, so a tool that did not run fails
// the test's check instead of crashing it. The text may stand anywhere in a line.
bool HasLineWith(const OutputWindow* window, const std::string& text) {
  if (window == nullptr) return false;
  for (const std::string& line : window->Log().Lines())
    if (line.find(text) != std::string::npos) return true;
  return false;
}

class ToolsEndToEndTest : public editor_driver::EditorSession {
 protected:
  ToolsEndToEndTest() : EditorSession("tools") {}
  void SetUp() override {
    EditorSession::SetUp();
    tools_ = FolderFile(EditorOptions::kConfigFolder, ToolList::kFileName);
  }

  std::string tools_;
};

TEST_F(ToolsEndToEndTest, CompileListsTheErrorAndSteppingOpensItsLine) {
  // The undeclared name is on the second line, so the compiler's message begins with broken.c:2:
  // and stepping has a known target.
  std::ofstream(folder_ / "broken.c") << "int main(void) {\n  return missing;\n}\n";
  bool listed = false, errorSeen = false;
  int cursorLine = -1;
  std::vector<std::function<void()>> steps = {
      [] { editor_driver::Command(cmd::CompilerCompile); },
  };
  // The compiler runs as a separate process and its messages arrive some time after the command.
  Wait(steps, 12);
  steps.push_back([&] {
    CompilerOutputWindow* output = MainFrame::Instance()->GetCompilerOutput();
    listed = HasLineWith(output, "broken.c:2:");
    errorSeen = output && output->ErrorSeen();
    // The cursor of the document moves off the error line first, so that stepping shows.
    if (DocumentWindow* window = MainFrame::Instance()->DocumentWindows().front())
      window->Pane()->Document()->GotoPosition(2, 0);
    if (output) output->Select(3);
    editor_driver::Command(cmd::CompilerOutputNext);
  });
  steps.push_back([&] {
    DocumentWindow* window = MainFrame::Instance()->DocumentWindows().front();
    // Read a step after CompilerOutputNext, when the move to the error has been made. -1 stands
    // for no window and matches no line.
    cursorLine = window ? window->CursorLine() : -1;
    editor_driver::Command(cmd::WindowTileHorizontal);
  });
  steps.push_back([] {
    EXPECT_TRUE(
        qt::SaveWindowPicture(MainFrame::Instance()->Handle(),
                              editor_driver::PicturePath("vexa32_compiler_output.png").c_str()));
    editor_driver::Command(cmd::FileExit);
  });
  editor_driver::RunEditor({"broken.c"}, steps);
  EXPECT_TRUE(listed);
  EXPECT_TRUE(errorSeen);
  EXPECT_EQ(cursorLine, 1);
  EXPECT_FALSE(fs::exists(folder_ / "broken.err"));  // the work files go with the document
}

TEST_F(ToolsEndToEndTest, MakeRunsTheProjectAndListsItsOutput) {
  // make prints the command before running it, while the output of echo goes into made.txt. The
  // output window therefore shows that make was heard, and the file that the command really ran.
  std::ofstream(folder_ / "Makefile") << "all:\n\techo made-it > made.txt\n";
  {
    // The project is written to the settings before the editor starts, so no dialog is needed to
    // open it.
    EditorOptions options;
    options.Ini().WriteString("Project", "Current", (folder_ / "Makefile").c_str());
  }
  bool listed = false;
  std::string closeItem;
  std::vector<std::function<void()>> steps = {
      [] { editor_driver::Command(cmd::ProjectMake); },
  };
  Wait(steps, 12);
  steps.push_back([&] {
    listed = HasLineWith(MainFrame::Instance()->GetProjectOutput(), "echo made-it");
    // The Project menu names the open project on its Close item.
    MainFrame* frame = MainFrame::Instance();
    // A maximized document window puts its own system menu at the front of the menu bar, which
    // moves the Project menu from position 7 to 8.
    const win::HMENU project =
        win::GetSubMenu(win::GetMenu(frame->Handle()), frame->IsChildMaximized() ? 8 : 7);
    // The item's text is filled in when the menu is about to open. Nobody opens it here, so the
    // update is called directly, with the menu's usual position 7.
    frame->UpdateMenuPopup(project, 7);
    char text[128] = {};
    win::GetMenuStringA(project, 1, text, sizeof text, win::MF_BYPOSITION);
    closeItem = text;
    editor_driver::Command(cmd::FileExit);
  });
  editor_driver::RunEditor({}, steps);
  EXPECT_TRUE(listed);
  EXPECT_EQ(editor_driver::ReadFile(folder_ / "made.txt"), "made-it\n");
  // In "&Close\t'Makefile'" the first tab is at index 6, so a search from 7 skips it and finds
  // only a second tab, in front of a shortcut. That part is cut off; without one, find gives npos
  // and the whole text is compared.
  EXPECT_EQ(closeItem.substr(0, closeItem.find('\t', 7)), "&Close\t'Makefile'");
}

TEST_F(ToolsEndToEndTest, AConfiguredToolIsOnTheToolsMenuAndItsOutputIsShown) {
  {
    EditorOptions options;
    ToolList list;
    // One line goes to standard output and one to standard error, so the checks can tell whether
    // each of them was captured.
    RunRequest tool("sh", "-c 'echo tool-says-hello; echo tool-complains >&2'", folder_.c_str());
    tool.toolName = "&Greeting";
    tool.kind = RunRequest::kDosProgram;
    // Asks for standard error too; the tool-complains line depends on it.
    tool.standardError = 1;
    ASSERT_TRUE(list.Add(tool));
    // The list must be on disk before RunEditor starts, since the editor builds its Tools menu
    // from the saved file.
    ASSERT_EQ(list.Save(), 1);
  }
  std::string menuText;
  bool listed = false, errorListed = false;
  std::vector<std::function<void()>> steps = {
      [&] {
        char text[64] = {};
        // Found by command id and not by position, so other items on the menu do not matter.
        win::GetMenuStringA(win::GetMenu(MainFrame::Instance()->Handle()), ToolList::kFirstToolId,
                            text, sizeof text, win::MF_BYCOMMAND);
        menuText = text;
        editor_driver::Command(cmd::ToolsExecute1);
      },
  };
  Wait(steps, 10);
  steps.push_back([&] {
    OutputWindow* output = MainFrame::Instance()->GetStandardOutput();
    listed = HasLineWith(output, "tool-says-hello");
    // Looked for in the same window as the standard output: both streams end up there.
    errorListed = HasLineWith(output, "tool-complains");
    editor_driver::Command(cmd::OptionsTools);
  });
  steps.push_back([] { PictureDialog("vexa32_tool_options.png"); });
  // Given a step of its own, after the cancel posted by PictureDialog has closed the dialog before
  // it.
  steps.push_back([] { editor_driver::Command(cmd::ToolsCommand); });
  steps.push_back([] { PictureDialog("vexa32_dos_command.png"); });
  steps.push_back([] { editor_driver::Command(cmd::FileExit); });
  editor_driver::RunEditor({}, steps);
  EXPECT_EQ(menuText, "&Greeting\tCtrl+Shift+F1");  // with the key of ToolsExecute1
  EXPECT_TRUE(listed);
  EXPECT_TRUE(errorListed);
}

}  // namespace
