// The main frame with no display: the order of its construction and shut-down, the menu
// states of each window kind, the INI keys written at exit, the file commands' dialogs and
// dropped files.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editor/commands/context/CommandContext.h"
#include "editor/document/helpers/IniFile.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/document/text/TextDocument.h"
#include "editor/document/text/TextLine.h"
#include "editor/shell/bars/MainStatusControlBar.h"
#include "editor/shell/frame/MainFrame.h"
#include "editor/view/keymaps/CommandIds.h"
#include "editor/view/pane/EditPane.h"
#include "editor/view/window/DocumentWindow.h"
#include "platform/kit/Application.h"
#include "platform/win/Gui.h"
#include "platform/win/backend/NullBackend.h"
#include "platform/win/input/InputEvents.h"
#include "platform/win/window/WindowObject.h"
#include "resources/ProgramResources.h"
#include "tests/platform/win/TempFolder.h"

namespace {

using win::TheNullBackend;

// Runs each case inside a temporary folder that holds two small source files, with the program's
// resources installed and no INI file left over. The frame stays null until Start, so a case can
// write more files first; commands then go through Run, and their effect is read from the result,
// the status text, the menus or the INI file. The working folder is changed for the whole process,
// so TearDown has to put it back.
class MainFrameTest : public testing::Test {
 protected:
  void SetUp() override {
    // Windows and messages left by an earlier case in the same process would otherwise reach this
    // one.
    Reset();
    std::string error;
    ASSERT_TRUE(resources::InstallProgramResources("vexa32", error)) << error;
    TheNullBackend().Clear();
    // Remembered for TearDown. The cases open files by bare names such as "one.c", which only
    // resolve while the temporary folder is current.
    char here[4096];
    ASSERT_NE(::getcwd(here, sizeof here), nullptr);
    previous_ = here;
    ASSERT_EQ(::chdir(temp.Path().c_str()), 0);
    TempFolder::Write(temp.File("one.c"), "int one;\n");
    TempFolder::Write(temp.File("two.c"), "int two;\n");
    app = std::make_unique<kit::Application>(nullptr, nullptr, "", win::SW_SHOWNORMAL);
    // A clean INI file for each case.
    {
      // Built only to learn which INI path the options choose. The inner scope destroys it before
      // the file is removed, so nothing its destructor does can bring the file back.
      EditorOptions probe;
      iniPath = probe.Ini().Path();
    }
    std::remove(iniPath.c_str());
  }
  void TearDown() override {
    // As the frame's close does: the windows go before the frame.
    if (frame) frame->CloseAllWindows(0);
    // The frame goes before the application object, the reverse of their creation. It is already
    // null in the cases that reset it themselves.
    frame.reset();
    app.reset();
    // Removed only after the frame is gone, because destroying the frame writes the placement and
    // recent files.
    std::remove(iniPath.c_str());
    Reset();
    TheNullBackend().Clear();
    // Leaves the temporary folder while it still exists; temp is destroyed later, with the
    // fixture.
    ASSERT_EQ(::chdir(previous_.c_str()), 0);
  }
  // Windows are destroyed first and the queue is cleared second, so messages caused by the
  // destruction are dropped too.
  static void Reset() {
    for (win::HWND top : win::detail::WindowTable::Get().TopLevels()) win::DestroyWindow(top);
    win::detail::ResetQueue();
  }
  // Handles what is already queued and returns when the queue is empty, instead of waiting as a
  // normal message loop would.
  static void Pump() {
    win::MSG msg;
    while (win::PeekMessageA(&msg, nullptr, 0, 0, win::PM_REMOVE)) {
      win::TranslateMessage(&msg);
      win::DispatchMessageA(&msg);
    }
  }
  void Start() { frame = std::make_unique<MainFrame>("Vexa", win::SW_SHOWNORMAL, args); }
  int Run(int id) { return frame->RunCommand(id, id); }
  // The state of an item after the frame prepared its pop-up at a menu-bar position (one
  // further when a maximised child's system menu comes first).
  win::UINT StateAfterInit(int position, int id) {
    // With a maximised child, position 0 becomes 1 and position 9 becomes 10. The same shifted
    // index goes into the message, so the frame and this helper mean the same pop-up.
    const int at = position + (frame->IsChildMaximized() ? 1 : 0);
    const win::HMENU popup = win::GetSubMenu(win::GetMenu(frame->Handle()), at);
    win::SendMessageA(frame->Handle(), win::WM_INITMENUPOPUP, reinterpret_cast<win::WPARAM>(popup),
                      win::MAKELPARAM(at, 0));
    // Returns the flag bits, so callers test single bits. MF_ENABLED is zero, which is why an
    // enabled item is checked as the absence of MF_GRAYED.
    return win::GetMenuState(popup, static_cast<win::UINT>(id), win::MF_BYCOMMAND);
  }
  // Gives an empty string when the frame has no status bar.
  std::string Status() const { return frame->Bar() ? frame->Bar()->GetMessage() : ""; }

  TempFolder temp;
  std::string previous_;
  std::string iniPath;
  std::vector<std::string> args;
  std::unique_ptr<kit::Application> app;
  std::unique_ptr<MainFrame> frame;
};

TEST_F(MainFrameTest, ConstructionAndShutDownKeepTheirOrder) {
  Start();
  frame.reset();
  // Compared as a whole, so a step that is added, renamed or moved must be changed here as well.
  // Shut-down is not simply the reverse of construction: the command context is built eleventh but
  // released second, while the options are built second and released last.
  const std::vector<std::string> expected = {
      "frame",
      "options",
      "prefix-key list",
      "menus",
      "DDE server",
      "toolbar",
      "status bar",
      "printer",
      "template sets",
      "tool list",
      "command context",
      "compiler and project support",
      "search engine",
      "macro menu",
      "spelling checker",
      "quick help",
      "clipboard",
      "document types",
      "message handlers",
      "idle handlers",
      "placement, recent and start-up files",
      "file dialogs",
      "shown",
      "~placement and recent files saved",
      "~command context",
      "~macro menu",
      "~file dialogs",
      "~toolbar",
      "~document types",
      "~clipboard",
      "~quick help",
      "~search engine",
      "~spelling checker",
      "~printer",
      "~tool list, compiler and project support",
      "~template sets",
      "~DDE server",
      "~options",
  };
  // Read after the frame is destroyed, since only then does the log hold the "~" half.
  EXPECT_EQ(MainFrame::ConstructionLog(), expected);
  EXPECT_EQ(MainFrame::Instance(), nullptr);
}

TEST_F(MainFrameTest, MenuStatesFollowTheActiveWindowKind) {
  Start();
  // No window: nothing to save or close; the window commands are off.
  EXPECT_TRUE(StateAfterInit(0, cmd::FileSave) & win::MF_GRAYED);
  EXPECT_TRUE(StateAfterInit(0, cmd::FileClose) & win::MF_GRAYED);
  EXPECT_TRUE(StateAfterInit(9, cmd::WindowCascade) & win::MF_GRAYED);
  // With no INI file the toolbar starts switched on.
  EXPECT_TRUE(StateAfterInit(2, cmd::ToolBarViewToggle) & win::MF_CHECKED);

  // Asserted, because the checks that follow need an active document window.
  ASSERT_TRUE(frame->OpenDocument("one.c", 0, 0));
  EXPECT_FALSE(StateAfterInit(0, cmd::FileSave) & win::MF_GRAYED);
  EXPECT_FALSE(StateAfterInit(0, cmd::FileClose) & win::MF_GRAYED);
  EXPECT_FALSE(StateAfterInit(9, cmd::WindowCascade) & win::MF_GRAYED);
  EXPECT_FALSE(StateAfterInit(2, cmd::FileOpenInLine) & win::MF_GRAYED);
  EXPECT_TRUE(StateAfterInit(1, cmd::MarkDelete) & win::MF_GRAYED);  // nothing marked

  // The toolbar rows switch the option and the View menu's check follows it.
  Run(cmd::ToolBarViewReset);
  EXPECT_EQ(frame->Options()->toolBar, 0);
  EXPECT_FALSE(StateAfterInit(2, cmd::ToolBarViewToggle) & win::MF_CHECKED);
  // Reset set the option to 0, so the toggle has to give 1. Option and menu check are both read,
  // as they could drift apart.
  Run(cmd::ToolBarViewToggle);
  EXPECT_EQ(frame->Options()->toolBar, 1);
  EXPECT_TRUE(StateAfterInit(2, cmd::ToolBarViewToggle) & win::MF_CHECKED);
}

TEST_F(MainFrameTest, ExitWritesPlacementRecentAndStartUpKeys) {
  Start();
  ASSERT_TRUE(frame->OpenDocument("one.c", 0, 0));
  // The two files take different routes: one.c is closed by command and becomes a recent file,
  // while two.c is still open at the end and becomes a start-up file.
  EXPECT_EQ(Run(cmd::FileClose), 1);  // a closed document joins the recent files
  ASSERT_TRUE(frame->OpenDocument("two.c", 0, 0));
  ASSERT_TRUE(frame->CloseAllWindows(1));  // as the frame's close: kept for the next start
  // Destroying the frame writes the keys, so the INI file is opened only afterwards.
  frame.reset();
  IniFile ini(iniPath);
  // The "none" default separates a missing key from one that holds some value; the values
  // themselves are not fixed here.
  for (const char* key : {"x", "y", "cx", "cy", "state"})
    EXPECT_NE(ini.ReadString("Frame Size", key, "none"), "none") << key;
  EXPECT_EQ(ini.ReadString("History", "MenuFile:0", ""), temp.File("one.c"));
  EXPECT_EQ(ini.ReadInt("History", "MenuIndex", -1), 1);
  // The entry is the full path, a space and a 1, so a change to that layout breaks this check.
  EXPECT_EQ(ini.ReadString("History", "StartupFile:0", ""), temp.File("two.c") + " 1");
}

TEST_F(MainFrameTest, OpenTakesEveryChosenFileAndSaveAsWritesTheNewName) {
  Start();
  // One answer carries a folder and two names, so a single run of the command must open two
  // windows.
  TheNullBackend().QueueFileAnswer({temp.Path(), {"one.c", "two.c"}});
  EXPECT_EQ(Run(cmd::FileOpen), 1);
  EXPECT_EQ(frame->DocumentWindows().size(), 2u);
  EXPECT_EQ(TheNullBackend().FileDialogs().back().title, "Open File");

  // Save As cancelled: 2; then saved under a new name in the document's folder.
  EXPECT_EQ(Run(cmd::FileSaveAs), 2);
  // With no answer queued the file dialog counts as cancelled, which gave the 2 above; this queued
  // name turns the same command into a success.
  TheNullBackend().QueueFileAnswer({temp.Path(), {"three.c"}});
  EXPECT_EQ(Run(cmd::FileSaveAs), 1);
  EXPECT_TRUE(std::filesystem::exists(temp.File("three.c")));
  EXPECT_EQ(TheNullBackend().FileDialogs().back().title, "Save As File");
  char here[4096];
  ASSERT_NE(::getcwd(here, sizeof here), nullptr);
  // Choosing files must leave the working folder of the process where it was.
  EXPECT_EQ(std::filesystem::path(here), std::filesystem::path(temp.Path()));
}

TEST_F(MainFrameTest, FileSwitchesReportTheirStateAndTouchAndReadOnlyGuardTheDocument) {
  Start();
  // The pointer to member lets one loop check different options; value and text are what the
  // option and the status bar must hold after the command.
  struct Case {
    int id;
    int EditorOptions::*option;
    int value;
    const char* text;
  };
  // The rows depend on their order, since each starts from the state left by the one before.
  // Backup is reset to 0 so that its toggle gives 1, and read-only is set to 1 so that its toggle
  // gives 0.
  const Case cases[] = {
      {cmd::FileBackupReset, &EditorOptions::autoBackup, 0,
       "The file auto backup feature is 'Off'"},
      {cmd::FileBackupToggle, &EditorOptions::autoBackup, 1,
       "The file auto backup feature is 'On'"},
      {cmd::FileReadOnlyModeSet, &EditorOptions::fileReadOnly, 1,
       "The system read/only mode state is now 'On '"},
      {cmd::FileReadOnlyModeToggle, &EditorOptions::fileReadOnly, 0,
       "The system read/only mode state is now 'Off'"},
      {cmd::FileReadOEMToggle, &EditorOptions::oemRead, 1,
       "The 'Read file as OEM text' option is now 'On'"},
      {cmd::FileReadOEMReset, &EditorOptions::oemRead, 0,
       "The 'Read file as OEM text' option is now 'Off'"},
      {cmd::FileWriteOEMSet, &EditorOptions::oemWrite, 1,
       "The 'Write file as OEM text' option is now 'On'"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.id), 1) << c.text;
    EXPECT_EQ(frame->Options()->*c.option, c.value) << c.text;
    EXPECT_EQ(Status(), c.text);
  }

  // FileTouch has three results here: 1 with no active document, 2 for a file marked read only,
  // and 0 when the file was touched.
  EXPECT_EQ(Run(cmd::FileTouch), 1);
  EXPECT_EQ(Status(), "Action can only be performed on an active document!");
  TempFolder::Write(temp.File("locked.c"), "int locked;\n");
  // The write permission is taken away before the file is opened.
  std::filesystem::permissions(temp.File("locked.c"), std::filesystem::perms::owner_read);
  ASSERT_TRUE(frame->OpenDocument("locked.c", 0, 0));
  EXPECT_EQ(Run(cmd::FileTouch), 2);
  // The two spaces before "can" belong to the message and are compared exactly.
  EXPECT_EQ(Status(), "The '" + temp.File("locked.c") +
                          "' file  can not be touched as it is marked as read only.");
  ASSERT_TRUE(frame->OpenDocument("one.c", 0, 0));
  EXPECT_EQ(Run(cmd::FileTouch), 0);
  EXPECT_EQ(Status(), "The '" + temp.File("one.c") + "' file has been touched.");

  TextDocument* document = frame->ActiveDocumentWindow()->Pane()->Document();
  // Toggled twice, so both messages are seen and the document ends as read/write again.
  Run(cmd::FileReadOnlyToggle);
  EXPECT_TRUE(document->IsReadOnly());
  EXPECT_EQ(Status(), "The document is now marked as 'Read Only'");
  Run(cmd::FileReadOnlyToggle);
  EXPECT_FALSE(document->IsReadOnly());
  EXPECT_EQ(Status(), "The document is now marked as 'Read/Write'");
}

TEST_F(MainFrameTest, InsertFileAsksForTheNameAndInsertsAtTheCursor) {
  Start();
  ASSERT_TRUE(frame->OpenDocument("one.c", 0, 0));
  TextDocument* document = frame->ActiveDocumentWindow()->Pane()->Document();
  // Nothing is queued, so the dialog is cancelled; the prompt stays in the status bar.
  EXPECT_EQ(Run(cmd::FileInsertAtCursor), 0);  // cancelled
  EXPECT_EQ(Status(), "Select the name of the text file to be inserted.");
  TheNullBackend().QueueFileAnswer({temp.Path(), {"two.c"}});
  EXPECT_EQ(Run(cmd::FileInsertAtCursor), 1);
  // The document had one line and its cursor is at the start, so the line of two.c comes first and
  // the total is 2.
  EXPECT_EQ(document->StoredLineCount(), 2);
  EXPECT_STREQ(document->LineAt(0).Text(), "int two;");
}

TEST_F(MainFrameTest, OpenInLineOpensTheNamedFileOrSaysTheLineHoldsNone) {
  // The first line names an existing file, the second holds only words; the two halves of the case
  // use one line each.
  TempFolder::Write(temp.File("inc.c"), "#include \"two.c\"\nonly words here\n");
  Start();
  ASSERT_TRUE(frame->OpenDocument("inc.c", 0, 0));
  EXPECT_EQ(Run(cmd::FileOpenInLine), 1);
  EXPECT_STREQ(frame->ActiveDocumentWindow()->FullPath(), temp.File("two.c").c_str());
  // The command above made two.c the active window. Opening inc.c again with 2 returns to it on
  // its second line.
  ASSERT_TRUE(frame->OpenDocument("inc.c", 2, 0));
  EXPECT_EQ(Run(cmd::FileOpenInLine), 0);
  EXPECT_EQ(Status(), "The line selected does not contain a valid file name or line number.");
}

TEST_F(MainFrameTest, DroppedFilesOpenAndRestoreTheFrame) {
  Start();
  // Minimised first; otherwise the final check would pass without any restoring.
  win::ShowWindow(frame->Handle(), win::SW_MINIMIZE);
  // The drop is posted, not sent, so nothing opens until Pump dispatches it.
  ASSERT_TRUE(win::detail::PostDroppedFiles(frame->Handle(), {10, 10},
                                            {temp.File("one.c"), temp.File("two.c")}));
  Pump();
  EXPECT_EQ(frame->DocumentWindows().size(), 2u);
  EXPECT_FALSE(win::IsIconic(frame->Handle()));
}

}  // namespace
