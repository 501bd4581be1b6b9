/*
 * Types key sequences into the running editor and checks the saved file and the cursor. For each
 * row of the table a file is written, the editor is started on it, and three steps run inside its
 * loop: post the keys, read the cursor and post the save, post the exit. Keys and commands are
 * posted, not sent, so the loop works them off between steps. The results are compared once the
 * editor has returned.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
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
#include "editor/shell/frame/MainFrame.h"
#include "editor/vexa32/VexaEntry.h"
#include "editor/view/keymaps/CommandIds.h"
#include "editor/view/pane/EditPane.h"
#include "editor/view/window/DocumentWindow.h"
#include "platform/qt/QtProgram.h"
#include "platform/win/Gui.h"
#include "tests/editor/vexa32/EditorDriver.h"

namespace fs = std::filesystem;

namespace {

// Keys as a user's keyboard makes them: key down and key up, the loop translates the
// characters. "<Name>" is a named key, "<^Name>" the key with Ctrl held.
void PostKey(win::HWND focus, int vk) {
  win::PostMessageA(focus, win::WM_KEYDOWN, static_cast<win::WPARAM>(vk), 1);
  win::PostMessageA(focus, win::WM_KEYUP, static_cast<win::WPARAM>(vk), 0xC0000001);
}

// A one-character name stands for its own code, so "<^A>" gives 65, the virtual key of A; letters
// in such names must be capitals. An unknown name fails the test and gives 0, which PressKeys
// still posts.
int NamedKey(const std::string& name) {
  if (name.size() == 1) return name[0];
  static const std::pair<const char*, int> keys[] = {
      {"Home", win::VK_HOME},    {"End", win::VK_END},   {"Up", win::VK_UP},
      {"Down", win::VK_DOWN},    {"Left", win::VK_LEFT}, {"Right", win::VK_RIGHT},
      {"Enter", win::VK_RETURN}, {"Back", win::VK_BACK}, {"Del", win::VK_DELETE},
      {"Tab", win::VK_TAB},
  };
  for (const auto& [text, vk] : keys)
    if (name == text) return vk;
  ADD_FAILURE() << "no key " << name;
  return 0;
}

void PressKeys(const std::string& keys) {
  // Read once, so the whole sequence goes to the window focused at the start.
  const win::HWND focus = win::GetFocus();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const char c = keys[i];
    if (c == '<') {
      const std::size_t end = keys.find('>', i);
      std::string name = keys.substr(i + 1, end - i - 1);
      // Leaves i on the '>', and the loop's own step then passes it. A '<' must therefore have its
      // '>', and cannot be typed as text.
      i = end;
      const bool ctrl = name[0] == '^';
      if (ctrl) {
        name.erase(0, 1);
        win::PostMessageA(focus, win::WM_KEYDOWN, win::VK_CONTROL, 1);
      }
      PostKey(focus, NamedKey(name));
      if (ctrl) win::PostMessageA(focus, win::WM_KEYUP, win::VK_CONTROL, 0xC0000001);
    } else if (c >= 'a' && c <= 'z') {
      // Letter keys have the codes of the capitals: 'x' is posted as 88, and without Shift it
      // types a small x.
      PostKey(focus, c - 'a' + 'A');
    } else if ((c >= '0' && c <= '9') || c == ' ') {
      PostKey(focus, c);
    } else {
      // Punctuation depends on the keyboard layout: sent as the character it makes.
      win::PostMessageA(focus, win::WM_CHAR, static_cast<win::WPARAM>(c), 1);
    }
  }
}

struct KeyCase {
  const char* family;
  const char* before;
  const char* keys;
  const char* after;
  int line;  // the cursor after
  int offset;
};

// One case of each family of editing commands, typed into the real pane of the real editor.
const KeyCase kCases[] = {
    {"typing and auto-indent", "  alpha\n", "<End><Enter>beta", "  alpha\n  beta\n", 1, 6},
    {"movement", "one two\nthree\n", "<Down><End>9<Home>8<Up><^Right>7", "one 7two\n8three9\n", 0,
     5},
    {"marking and clipboard", "abc\n", "<^A><^C><Down><^V>", "abc\nabc\n", 1, 3},
    {"lines, words, characters, undo", "alpha beta\ngamma\n", "<End><^Back><Del>x<^Z>",
     "alpha gamma\n", 0, 6},
};

class EditingEndToEndTest : public editor_driver::EditorSession {
 protected:
  EditingEndToEndTest() : EditorSession("keys") {}
};

TEST_F(EditingEndToEndTest, KeysThroughTheRealPaneGiveTheCommandsText) {
  for (const KeyCase& c : kCases) {
    SCOPED_TRACE(c.family);
    fs::remove(ini_);  // no start-up files from the run before
    // The stream is a temporary, so the file is flushed and closed before the editor opens it.
    std::ofstream(folder_ / "case.txt") << c.before;
    int line = -1, offset = -1;
    // The steps hold references to this pass's locals, which is sound because RunWithQt runs them
    // before it returns.
    editor_driver::Steps() = {
        [&] { PressKeys(c.keys); },
        [&] {
          DocumentWindow* window = MainFrame::Instance()->ActiveDocumentWindow();
          // Leaves only this step when it fails; the exit step still comes, and line and offset
          // stay -1.
          ASSERT_NE(window, nullptr);
          line = window->CursorLine();
          offset = window->Pane()->Document()->CurrentLine().CursorOffset();
          editor_driver::Command(cmd::FileSave);
        },
        [&] { editor_driver::Command(cmd::FileExit); },
    };
    std::string a0 = "vexa32", a1 = "case.txt";
    char* argv[] = {a0.data(), a1.data(), nullptr};
    qt::RunWithQt(2, argv, editor_driver::Driven);
    EXPECT_EQ(editor_driver::ReadFile(folder_ / "case.txt"), c.after);
    EXPECT_EQ(line, c.line);
    EXPECT_EQ(offset, c.offset);
  }
}

}  // namespace
