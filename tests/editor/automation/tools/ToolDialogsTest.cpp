// The tool dialogs with no display: the DOS Command Line's Run button, refusals and memory of
// the last command, and the Tool Options' type switch, Add, limit and Delete.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "editor/automation/compiler/CompilerOptionsDialog.h"
#include "editor/automation/compiler/CompilerSupport.h"
#include "editor/automation/project/ProjectOptionsDialog.h"
#include "editor/automation/project/ProjectSupport.h"
#include "editor/automation/tools/DosCommandDialog.h"
#include "editor/automation/tools/ProgramArgumentsDialog.h"
#include "editor/automation/tools/ToolList.h"
#include "editor/automation/tools/ToolOptionsDialog.h"
#include "platform/kit/Application.h"
#include "platform/kit/Frame.h"
#include "platform/win/Gui.h"
#include "platform/win/window/WindowObject.h"
#include "tests/editor/automation/AutomationFixture.h"

namespace {

class ToolDialogsTest : public AutomationTest {
 protected:
  void SetUp() override {
    AutomationTest::SetUp();
    MakeOptions();
    app_ = std::make_unique<kit::Application>(nullptr, nullptr, "", win::SW_SHOWNORMAL);
    frame_ = std::make_unique<kit::Frame>(nullptr, win::WS_OVERLAPPEDWINDOW, "Vexa");
    app_->SetMainWindow(frame_.get());
    // The last command and folder are static and outlive each dialog, so without this an earlier
    // test's command would show at the first opening here.
    DosCommandDialog::LastArguments().clear();
    DosCommandDialog::LastDirectory().clear();
  }
  void TearDown() override {
    // The frame goes before the application that has it as main window. Top-level windows still
    // standing are then destroyed so that none reaches the next test.
    frame_.reset();
    app_.reset();
    for (win::HWND top : win::detail::WindowTable::Get().TopLevels()) win::DestroyWindow(top);
    AutomationTest::TearDown();
  }
  static bool Enabled(kit::Window& dialog, int id) {
    return win::IsWindowEnabled(win::GetDlgItem(dialog.Handle(), id)) != 0;
  }

  std::unique_ptr<kit::Application> app_;
  std::unique_ptr<kit::Frame> frame_;
};

TEST_F(ToolDialogsTest, DosCommandRunsOnlyWithACommandAndAnExistingFolder) {
  RunRequest request("COMMAND.COM", nullptr, nullptr);
  {
    DosCommandDialog dialog(frame_.get(), request, "DOS Command Line");
    ASSERT_NE(dialog.Handle(), nullptr);
    EXPECT_EQ(dialog.Text(), "DOS Command Line");
    // The command is still empty while the folder is already filled in, so it is the missing
    // command that keeps Run off.
    EXPECT_FALSE(dialog.RunEnabled());
    EXPECT_EQ(dialog.Directory().GetText(), CurrentDirectory());  // the first opening's folder
    dialog.Arguments().SetText("ls -l");
    // This folder was never created, so OnRun must refuse and leave the request untouched; the
    // same command then goes through with a folder that exists.
    dialog.Directory().SetText((temp_.File("gone")).c_str());
    dialog.OnRun();  // refused: 4128, nothing taken
    EXPECT_TRUE(request.arguments.empty());
    dialog.Directory().SetText(temp_.Path().c_str());
    dialog.OnRun();
    EXPECT_EQ(dialog.Result(), win::IDOK);
  }
  EXPECT_EQ(request.arguments, "ls -l");
  EXPECT_EQ(request.directory, temp_.Path());
  // The next opening in the same run shows them again.
  RunRequest next("COMMAND.COM", nullptr, nullptr);
  DosCommandDialog again(frame_.get(), next, "DOS Command Line");
  EXPECT_EQ(again.Arguments().GetText(), "ls -l");
  EXPECT_EQ(again.Directory().GetText(), temp_.Path());
  EXPECT_TRUE(again.RunEnabled());
}

TEST_F(ToolDialogsTest, ProgramArgumentsChangeOnlyTheRequestGiven) {
  RunRequest request("sh", "-c true", temp_.Path().c_str());
  ProgramArgumentsDialog dialog(frame_.get(), request);
  EXPECT_EQ(dialog.Arguments().Text(), "-c true");
  dialog.Arguments().SetText("-c false");
  // With a missing folder even the valid new arguments are not taken: the request changes as a
  // whole or not at all.
  dialog.Directory().SetText(temp_.File("gone").c_str());
  dialog.OnRun();
  EXPECT_EQ(request.arguments, "-c true");
  // An empty folder is not a missing one: it is accepted and stored as it is.
  dialog.Directory().SetText("");
  dialog.OnRun();
  EXPECT_EQ(request.arguments, "-c false");
  EXPECT_EQ(request.directory, "");
}

TEST_F(ToolDialogsTest, ToolOptionsTypeSwitchAddLimitAndDelete) {
  ToolList tools;
  ToolOptionsDialog dialog(frame_.get(), tools);
  ASSERT_NE(dialog.Handle(), nullptr);
  dialog.Field(ToolOptionsDialog::kProgram).SetText("sh");
  // The boxes are set by hand, because OnKindClick is called directly and no mouse click does it.
  // The old kind is cleared first so that one kind is ticked at a time.
  dialog.Box(ToolOptionsDialog::kWindows).SetChecked(false);
  dialog.Box(ToolOptionsDialog::kCommandLine).SetChecked(true);
  dialog.OnKindClick(ToolOptionsDialog::kCommandLine);
  // The command line kind fills in its own program and locks the field; the typed "sh" is kept
  // aside and returns when the kind changes again.
  EXPECT_EQ(dialog.Field(ToolOptionsDialog::kProgram).Text(), "COMMAND.COM");
  EXPECT_FALSE(Enabled(dialog, ToolOptionsDialog::kProgram));
  dialog.Box(ToolOptionsDialog::kCommandLine).SetChecked(false);
  dialog.Box(ToolOptionsDialog::kDos).SetChecked(true);
  dialog.OnKindClick(ToolOptionsDialog::kDos);
  EXPECT_EQ(dialog.Field(ToolOptionsDialog::kProgram).Text(), "sh");  // what was typed
  EXPECT_TRUE(dialog.Box(ToolOptionsDialog::kCaptureOutput).IsChecked());

  // Add: the program is found on the PATH and probed; "DOS" gives way to what it is.
  dialog.Field(ToolOptionsDialog::kMenuText).SetText("&Shell");
  dialog.UpdateButtons();
  EXPECT_TRUE(Enabled(dialog, ToolOptionsDialog::kAdd));
  dialog.OnAdd();
  ASSERT_EQ(tools.Count(), 1);
  EXPECT_EQ(tools.Tool(0).toolName, "&Shell");
  EXPECT_EQ(tools.Tool(0).kind, RunRequest::kWindowsProgram);
  // The search result is stored, not the typed "sh": a full path begins with '/'.
  EXPECT_EQ(tools.Tool(0).program.front(), '/');
  EXPECT_EQ(dialog.List().Count(), 1);
  EXPECT_TRUE(dialog.Changed());

  // A program that is nowhere is refused and nothing is added.
  dialog.Field(ToolOptionsDialog::kProgram).SetText("no-such-program-anywhere");
  dialog.Field(ToolOptionsDialog::kMenuText).SetText("Missing");
  dialog.OnAdd();
  EXPECT_EQ(tools.Count(), 1);

  // At fifteen tools Add refuses with 4117.
  RunRequest filler("sh", nullptr, nullptr);
  // Starts at 1 because "&Shell" already takes one place: 14 fillers make 15. They go straight
  // into tools, so the dialog's box still holds its single line.
  for (int n = 1; n < ToolList::kMaxTools; ++n) {
    filler.toolName = "Tool " + std::to_string(n);
    ASSERT_TRUE(tools.Add(filler));
  }
  dialog.Field(ToolOptionsDialog::kProgram).SetText("sh");
  dialog.Field(ToolOptionsDialog::kMenuText).SetText("One too many");
  dialog.OnAdd();
  EXPECT_EQ(tools.Count(), ToolList::kMaxTools);

  // Delete removes the selected line and its tool, without a question.
  dialog.List().Select(0);
  dialog.OnListSelect();
  EXPECT_TRUE(Enabled(dialog, ToolOptionsDialog::kDelete));
  dialog.OnDelete();
  EXPECT_EQ(tools.Count(), ToolList::kMaxTools - 1);
  EXPECT_EQ(tools.FindTool("&Shell"), nullptr);
  // The box held only "&Shell", while the 14 fillers remain in tools.
  EXPECT_EQ(dialog.List().Count(), 0);
}

TEST_F(ToolDialogsTest, CompilerOptionsAddOneCommandWithTheCaptureBox) {
  CompilerSupport compiler;
  {
    CompilerOptionsDialog dialog(frame_.get(), compiler);
    ASSERT_NE(dialog.Handle(), nullptr);
    EXPECT_EQ(dialog.RunFile().Text(), "VexaCC.BAT");
    EXPECT_FALSE(Enabled(dialog, BuildOptionsDialog::kRunFile));
    dialog.Command().SetText("cc -c -g sample.c");
    dialog.Box(BuildOptionsDialog::kCaptureError).SetChecked(true);
    dialog.OnCaptureClick();
    // Ticking the box puts "qStdErr " in front of the command and clearing it takes the same text
    // off again, so the typed command survives the round trip.
    EXPECT_EQ(dialog.Command().Text(), "qStdErr cc -c -g sample.c");
    dialog.Box(BuildOptionsDialog::kCaptureError).SetChecked(false);
    dialog.OnCaptureClick();
    EXPECT_EQ(dialog.Command().Text(), "cc -c -g sample.c");
    dialog.OnAdd();
    ASSERT_EQ(dialog.List().Count(), 1);
    // The sample name is recognised in small letters and kept as %s; the list puts SAMPLE.C in its
    // place, which is why the typed name comes back in capitals.
    EXPECT_EQ(dialog.List().ItemText(0), "cc -c -g SAMPLE.C");
    EXPECT_EQ(compiler.Entry().extension, "c");
    dialog.Command().SetText("c++ -c SAMPLE.CPP");
    dialog.OnAdd();  // 2929: room for one command only
    EXPECT_EQ(dialog.List().Count(), 1);
  }
  // Still the first command: the refused C++ one left the entry alone.
  EXPECT_EQ(compiler.Entry().command, "cc -c -g %s");
}

TEST_F(ToolDialogsTest, ProjectOptionsShowThePreviewAndUpdateTakesTheTypedCommand) {
  ProjectSupport project;
  ProjectOptionsDialog dialog(frame_.get(), project);
  EXPECT_EQ(dialog.Command().Text(), "make -f sample.mak");
  // The preview shows sample.mak in small letters, yet the name typed in capitals is still
  // recognised and stored as %s.
  dialog.Command().SetText("make -k -f SAMPLE.MAK");
  // The three display boxes are set by hand, the other two cleared first, so that Update reads one
  // choice: Maximized, stored as 3.
  dialog.Box(BuildOptionsDialog::kNormal).SetChecked(false);
  dialog.Box(BuildOptionsDialog::kMinimized).SetChecked(false);
  dialog.Box(BuildOptionsDialog::kMaximized).SetChecked(true);
  dialog.OnUpdate();
  EXPECT_EQ(project.command, "make -k -f %s");
  EXPECT_EQ(project.display, 3);
  EXPECT_EQ(dialog.Result(), win::IDOK);
}

}  // namespace
