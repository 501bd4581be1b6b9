// Macros in the real editor: a script run from the Execute Macro Script dialog that edits the
// document and asks the user, and a keyboard macro recorded with F7 and played with F8.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "editor/document/options/EditorOptions.h"
#include "editor/shell/frame/MainFrame.h"
#include "editor/view/keymaps/CommandIds.h"
#include "platform/kit/Application.h"
#include "platform/qt/QtProgram.h"
#include "platform/qt/WindowPicture.h"
#include "platform/win/Gui.h"
#include "tests/editor/vexa32/EditorDriver.h"

namespace fs = std::filesystem;

namespace {

void PostKey(int vk) {
  const win::HWND focus = win::GetFocus();
  win::PostMessageA(focus, win::WM_KEYDOWN, static_cast<win::WPARAM>(vk), 1);
  win::PostMessageA(focus, win::WM_KEYUP, static_cast<win::WPARAM>(vk), 0xC0000001);
}

// A click on a button of the dialog that is running.
void Click(int id) {
  const win::HWND dialog = kit::Application::ActiveDialog();
  ASSERT_NE(dialog, nullptr);
  win::PostMessageA(dialog, win::WM_COMMAND, win::MAKEWPARAM(id, win::BN_CLICKED),
                    reinterpret_cast<win::LPARAM>(win::GetDlgItem(dialog, id)));
}

// A picture of the running dialog in the test's binary folder.
void Picture(const char* name) {
  EXPECT_TRUE(qt::SaveWindowPicture(kit::Application::ActiveDialog(),
                                    editor_driver::PicturePath(name).c_str()));
}

// Typed into a field of the running dialog, a character at a time.
void Type(int id, const std::string& text) {
  const win::HWND dialog = kit::Application::ActiveDialog();
  ASSERT_NE(dialog, nullptr);
  const win::HWND field = win::GetDlgItem(dialog, id);
  ASSERT_NE(field, nullptr);
  if (win::GetFocus() != field && !win::IsChild(field, win::GetFocus())) win::SetFocus(field);
  for (const char c : text)
    win::PostMessageA(win::GetFocus(), win::WM_CHAR, static_cast<win::WPARAM>(c), 1);
}

class MacrosEndToEndTest : public editor_driver::EditorSession {
 protected:
  MacrosEndToEndTest() : EditorSession("macros") {}
  void SetUp() override {
    EditorSession::SetUp();
    history_ = FolderFile(EditorOptions::kConfigFolder, "VexaMac.his");
  }
  int Run(std::vector<std::function<void()>> steps) {
    return editor_driver::RunEditor({"case.txt"}, std::move(steps));
  }

  std::string history_;
};

TEST_F(MacrosEndToEndTest, ScriptFromTheDialogEditsTheDocumentAndAsksTheUser) {
  std::ofstream(folder_ / "case.txt") << "world\n";
  const std::string script = (folder_ / "greet.qm").string();
  std::ofstream(script) << "int main(void)\n{\n  string name;\n  int ok;\n"
                           "  ok = user_input(\"Your name:\", name);\n"
                           "  if (ok == 1) put_string(\"%s, \", name);\n}\n";
  Run({
      [] { editor_driver::Command(cmd::MacroExecuteScript); },
      [&] { Type(4001, script); },
      [] {
        Picture("vexa32_execute_macro.png");
        Click(1801);
      },
      [] {
        const win::HWND dialog = kit::Application::ActiveDialog();
        ASSERT_NE(dialog, nullptr);
        char prompt[40] = "";
        win::GetDlgItemTextA(dialog, 4101, prompt, sizeof prompt);
        EXPECT_STREQ(prompt, "Your name:");
        Type(4102, "Hello");
      },
      [] {
        Picture("vexa32_user_input.png");
        Click(1);
      },
      [] { editor_driver::Command(cmd::FileSave); },
      [] { editor_driver::Command(cmd::FileExit); },
  });
  EXPECT_EQ(editor_driver::ReadFile(folder_ / "case.txt"), "Hello, world\n");
}

TEST_F(MacrosEndToEndTest, KeyboardMacroRecordedWithF7PlaysWithF8) {
  std::ofstream(folder_ / "case.txt") << "1\n2\n3\n";
  Run({
      [] {
        PostKey(win::VK_F7);
        PostKey(win::VK_HOME);
        PostKey('X');
        PostKey(win::VK_DOWN);
        PostKey(win::VK_F7);
      },
      // A key that comes while a playback runs is handled between its steps: F8 then plays
      // nothing (a nested playback), so each F8 waits for the one before.
      [] { PostKey(win::VK_F8); },
      [] { PostKey(win::VK_F8); },
      [] { editor_driver::Command(cmd::OptionsMacros); },
      [] {
        Type(3302, "/home/user/qMacros/comment.mac");
        Type(1702, "Comment Line");
      },
      [] {
        Picture("vexa32_macro_options.png");
        Click(2);
      },
      [] { editor_driver::Command(cmd::FileSave); },
      [] { editor_driver::Command(cmd::FileExit); },
  });
  EXPECT_EQ(editor_driver::ReadFile(folder_ / "case.txt"), "x1\nx2\nx3\n");
}

}  // namespace
