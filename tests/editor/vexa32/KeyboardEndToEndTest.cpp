// A key bound in the real editor's keyboard dialogs, then pressed in the editor, runs the
// command it was bound to.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "editor/commands/context/CommandContext.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/shell/frame/MainFrame.h"
#include "editor/view/keymaps/CommandIds.h"
#include "editor/view/keymaps/Keymap.h"
#include "platform/kit/Application.h"
#include "platform/win/Gui.h"
#include "tests/editor/vexa32/EditorDriver.h"

namespace fs = std::filesystem;

namespace {

constexpr int kNewKeymapName = 3103;
constexpr int kKeymapList = 3101;
constexpr int kNewButton = 2501;
// The same number as kUpdateButton below. Control ids need to be unique only within one dialog,
// and ItemOf looks in the one that is active at the time.
constexpr int kOkButton = 91;
constexpr int kKeyList = 3210;
constexpr int kFunctionList = 3208;
constexpr int kUpdateButton = 91;

// Null when no application is running as well as when no dialog is up, so a step can also use it
// to check that a dialog has closed.
win::HWND ActiveDialog() {
  kit::Application* app = kit::Application::Current();
  return app ? app->ActiveDialog() : nullptr;
}

// Looked up afresh on each call. A handle kept from an earlier step could belong to a dialog that
// has since closed or been covered by another.
win::HWND ItemOf(int id) { return win::GetDlgItem(ActiveDialog(), id); }

// Posted so that the step returns before the button acts. A sent click that opened a modal dialog
// would not come back until that dialog closed.
void Click(int id) { win::PostMessageA(ItemOf(id), win::BM_CLICK, 0, 0); }

// A list line chosen by a click: the selection and the list's notification to its dialog.
void ChooseLine(int id, const char* text) {
  const win::HWND list = ItemOf(id);
  // Starting from -1 searches the whole list. No match gives LB_ERR, which is -1, and the ASSERT
  // below stops before that could be used as a selection.
  const auto line = win::SendMessageA(list, win::LB_FINDSTRINGEXACT, static_cast<win::WPARAM>(-1),
                                      reinterpret_cast<win::LPARAM>(text));
  ASSERT_GE(line, 0) << text;
  // LB_SETCURSEL does not notify the parent, unlike a real click. The LBN_SELCHANGE posted next is
  // what tells the dialog that the line has changed.
  win::SendMessageA(list, win::LB_SETCURSEL, static_cast<win::WPARAM>(line), 0);
  win::PostMessageA(ActiveDialog(), win::WM_COMMAND,
                    win::MAKEWPARAM(static_cast<win::WORD>(id), win::LBN_SELCHANGE),
                    reinterpret_cast<win::LPARAM>(list));
}

void PressKey(win::HWND focus, int vk) {
  win::PostMessageA(focus, win::WM_KEYDOWN, static_cast<win::WPARAM>(vk), 1);
  win::PostMessageA(focus, win::WM_KEYUP, static_cast<win::WPARAM>(vk), 0xC0000001);
}

// Gives each test a working folder and a settings folder of its own, and puts the process's
// environment and current folder back afterwards.
class KeyboardEndToEndTest : public testing::Test {
 protected:
  void SetUp() override {
    // A platform chosen by the caller is kept; offscreen is just the default, for machines without
    // a display.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The process id keeps test processes that run at the same time out of each other's folders.
    folder_ = fs::temp_directory_path() / ("vexa32-keyboard-" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // Must be read before the change of folder below, as TearDown returns to it.
    saved_ = fs::current_path();
    fs::current_path(folder_);
    // A settings folder of its own: the keymap made here never reaches another run.
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) oldConfigHome_ = old;
    setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
    // Created after XDG_CONFIG_HOME has been changed, so that the paths asked of it belong to this
    // test's settings.
    EditorOptions options;
    fs::create_directories(options.Folder(EditorOptions::kConfigFolder)->Text());
    ini_ = options.Ini().Path();
    // The test types the name as e2ekeys; both the file and the entry in the keymap list are
    // expected with a capital E.
    keymapFile_ = std::string(options.Folder(EditorOptions::kConfigFolder)->Text()) + "E2ekeys.BND";
    fs::remove(ini_);
    fs::remove(keymapFile_);
  }
  void TearDown() override {
    // Empty means that SetUp found no value, so the variable is removed again instead of being
    // left set to nothing.
    if (oldConfigHome_.empty())
      unsetenv("XDG_CONFIG_HOME");
    else
      setenv("XDG_CONFIG_HOME", oldConfigHome_.c_str(), 1);
    // The process has to leave the folder before it is deleted.
    fs::current_path(saved_);
    fs::remove_all(folder_);
    // Removing a file that is already gone is no error, so it does not matter whether the line
    // above took it.
    fs::remove(ini_);
    fs::remove(keymapFile_);
  }

  fs::path folder_;
  fs::path saved_;
  std::string ini_;
  std::string keymapFile_;
  std::string oldConfigHome_;
};

TEST_F(KeyboardEndToEndTest, AKeyBoundInTheKeyboardDialogRunsItsCommand) {
  // Filled in by the steps and checked once the editor has ended.
  std::size_t windowsBefore = 0;
  std::size_t windowsAfter = 0;
  bool keymapSaved = false;
  int boundCommand = 0;
  const int code = editor_driver::RunEditor(
      {}, {
              [] { editor_driver::Command(cmd::OptionsKeyboard); },
              [] {
                ASSERT_NE(ActiveDialog(), nullptr);
                win::SetWindowTextA(ItemOf(kNewKeymapName), "e2ekeys");
                // The answer is arranged before the click, since the question comes up only when
                // the posted click is handled.
                editor_driver::AnswerBox("&Yes");  // start from the default bindings
                Click(kNewButton);
              },
              [] {},
              [] {
                // The binding dialog: F12 pressed in the key list, then a command chosen.
                ASSERT_NE(ItemOf(kKeyList), nullptr);
                // The key list takes the pressed key itself as the key to bind, so it needs the
                // focus first.
                win::SetFocus(ItemOf(kKeyList));
                PressKey(ItemOf(kKeyList), win::VK_F12);
              },
              [] { ChooseLine(kFunctionList, "FileNew"); },
              [] { Click(kUpdateButton); },
              [&] {
                // Read while the editor still runs: the keymap must be on disk as soon as the
                // binding dialog is done, not just at exit.
                keymapSaved = fs::exists(keymapFile_);
                // Back in Keyboard Options, which is the active dialog again.
                EXPECT_EQ(ActiveDialog(), win::GetActiveWindow());
                ChooseLine(kKeymapList, "E2ekeys");
              },
              [] { Click(kOkButton); },
              [&] {
                EXPECT_EQ(ActiveDialog(), nullptr);
                // The binding is read straight from the keymap before the key is pressed. If the
                // test fails, this tells a wrong binding from a key that never reached the editor.
                boundCommand =
                    MainFrame::Instance()->Context()->keymap->LookupInTable(0, 0, win::VK_F12, 0);
                windowsBefore = MainFrame::Instance()->DocumentWindows().size();
                const win::HWND focus = win::GetFocus();
                // No control may have the focus after the dialogs have closed; the frame then gets
                // the key.
                PressKey(focus ? focus : MainFrame::Instance()->Handle(), win::VK_F12);
              },
              [&] {
                windowsAfter = MainFrame::Instance()->DocumentWindows().size();
                editor_driver::Command(cmd::FileExit);
              },
          });
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(keymapSaved);
  EXPECT_EQ(boundCommand, cmd::FileNew);
  // FileNew opens exactly one more document window. None would mean the key was lost, two that it
  // ran twice.
  EXPECT_EQ(windowsAfter, windowsBefore + 1);
}

}  // namespace
