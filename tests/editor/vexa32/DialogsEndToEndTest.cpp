// The editor's dialogs in the real editor: a search and a replace through the Find and
// Replace dialogs (the file on disk checked), the word at the cursor as the find text, Goto
// Line, Editor Options written on Update, and a picture of each dialog as the user sees it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QFont>
#include <QFontDialog>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "editor/document/options/EditorOptions.h"
#include "editor/document/text/TextDocument.h"
#include "editor/document/text/TextLine.h"
#include "editor/shell/frame/MainFrame.h"
#include "editor/view/keymaps/CommandIds.h"
#include "editor/view/pane/EditPane.h"
#include "editor/view/scroller/PaneScroller.h"
#include "editor/view/window/DocumentWindow.h"
#include "platform/kit/Application.h"
#include "platform/qt/WindowPicture.h"
#include "platform/win/Gui.h"
#include "platform/win/profile/Profile.h"
#include "tests/editor/vexa32/EditorDriver.h"

namespace fs = std::filesystem;
using editor_driver::Command;
using editor_driver::ReadFile;
using editor_driver::RunEditor;

namespace {

// A key as the keyboard makes it, to the window with the focus; the loop makes the character.
void PressKey(int vk) {
  const win::HWND focus = win::GetFocus();
  win::PostMessageA(focus, win::WM_KEYDOWN, static_cast<win::WPARAM>(vk), 1);
  win::PostMessageA(focus, win::WM_KEYUP, static_cast<win::WPARAM>(vk), 0xC0000001);
}

void Type(const char* text) {
  for (const char* p = text; *p; ++p) PressKey(*p >= 'a' && *p <= 'z' ? *p - 'a' + 'A' : *p);
}

win::HWND Dialog() { return kit::Application::ActiveDialog(); }

// A click on a dialog's button or check box.
void Click(int id) { win::PostMessageA(win::GetDlgItem(Dialog(), id), win::BM_CLICK, 0, 0); }

void Picture(const char* name) {
  const win::HWND dialog = Dialog();
  ASSERT_NE(dialog, nullptr) << name;
  EXPECT_TRUE(qt::SaveWindowPicture(dialog, editor_driver::PicturePath(name).c_str())) << name;
}

DocumentWindow* Active() { return MainFrame::Instance()->ActiveDocumentWindow(); }

class DialogsEndToEndTest : public editor_driver::EditorSession {
 protected:
  DialogsEndToEndTest() : EditorSession("dialogs") {}
};

TEST_F(DialogsEndToEndTest, SearchAndReplaceThroughTheDialogs) {
  std::ofstream(folder_ / "text.txt") << "alpha beta\nbeta gamma\nbeta\n";
  int foundLine = -1, foundOffset = -1, nextLine = -1;
  RunEditor({"text.txt"}, {
                              [] { Command(cmd::SearchDialog); },
                              [] { Type("beta"); },
                              [] {
                                Picture("vexa_find.png");
                                PressKey(win::VK_RETURN);  // Find Next, the default button
                              },
                              [&] {
                                foundLine = Active()->CursorLine();
                                foundOffset =
                                    Active()->Pane()->Document()->CurrentLine().CursorOffset();
                                PressKey(win::VK_ESCAPE);
                              },
                              // Find Next without the dialog goes on with the same engine.
                              [] { Command(cmd::SearchNext); },
                              [&] {
                                nextLine = Active()->CursorLine();
                                Command(cmd::ReplaceDialog);
                              },
                              [] {
                                // The find text is offered again; the replacement follows.
                                PressKey(win::VK_TAB);
                              },
                              [] {
                                Type("delta");
                                Click(1108);  // Replace All
                              },
                              [] { Picture("vexa_replace.png"); },
                              [] { Click(1102); },
                              [] { PressKey(win::VK_ESCAPE); },
                              [] { Command(cmd::FileSave); },
                              [] { Command(cmd::FileExit); },
                          });
  EXPECT_EQ(foundLine, 0);
  EXPECT_EQ(foundOffset, 6);
  EXPECT_EQ(nextLine, 1);
  // Replace All replaces from the match found last to the end.
  EXPECT_EQ(ReadFile(folder_ / "text.txt"), "alpha beta\ndelta gamma\ndelta\n");
}

TEST_F(DialogsEndToEndTest, GotoLineAndThePicturesOfTheOtherDialogs) {
  std::ofstream lines(folder_ / "lines.txt");
  for (int i = 1; i <= 40; ++i) lines << "line " << i << "\n";
  lines.close();
  int line = -1, tabSize = 0;
  std::string remembered;
  auto closeAfterPicture = [](const char* name) {
    return [name] {
      Picture(name);
      PressKey(win::VK_ESCAPE);
    };
  };
  std::string word;
  std::vector<std::function<void()>> steps = {
      // The word at the cursor becomes the find text.
      [] { Command(cmd::SearchWordCurrent); },
      [&] {
        char text[100] = "";
        win::GetWindowTextA(win::GetDlgItem(Dialog(), 1105), text, sizeof text);
        word = text;
        PressKey(win::VK_ESCAPE);
      },
      [] { Command(cmd::LineGoto); },
      [] { Type("25"); },
      [] {
        Picture("vexa_goto_line.png");
        PressKey(win::VK_RETURN);
      },
      [&] {
        line = Active()->CursorLine();
        remembered = EditorOptions::Instance()->Ini().ReadString("Goto", "Line", "");
        Command(cmd::BookMarkGoto);
      },
      closeAfterPicture("vexa_goto_bookmark.png"),
      [] { Command(cmd::OptionsEditor); },
      [] {
        Picture("vexa_editor_options.png");
        Type("5");  // over the selected tab size
      },
      [] { PressKey(win::VK_RETURN); },
      [&] {
        // Written at once, not only at exit.
        tabSize = static_cast<int>(
            win::GetPrivateProfileInt("Editor Options", "TabSize", 0, ini_.c_str()));
        Command(cmd::OptionsFilters);
      },
      closeAfterPicture("vexa_filter_options.png"),
      [] { Command(cmd::OptionsColors); },
      closeAfterPicture("vexa_color_options.png"),
      [] { Command(cmd::FileExit); },
  };
  RunEditor({"lines.txt"}, std::move(steps));
  EXPECT_EQ(word, "line");
  EXPECT_EQ(line, 24);
  EXPECT_EQ(remembered, "25");
  EXPECT_EQ(tabSize, 5);
}

TEST_F(DialogsEndToEndTest, TheEditorFontChosenInTheFontDialogReachesThePanes) {
  std::ofstream(folder_ / "text.txt") << "text\n";
  int heightBefore = 0, heightAfter = 0, stored = 0;
  bool answered = false;
  // Answers the font dialog as a user would, once it is up.
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    QFont font = dialog->currentFont();
    font.setPixelSize(30);
    dialog->setCurrentFont(font);
    dialog->accept();
    answered = true;
    answer.stop();
  });
  std::vector<std::function<void()>> steps = {
      [&] {
        heightBefore = Active()->Pane()->GetScroller().unitHeight;
        answer.start(50);
        Command(cmd::OptionsFont);
      },
      [] {},
      [] {},
      [] {},
      [] {},
      [&] {
        heightAfter = Active()->Pane()->GetScroller().unitHeight;
        stored =
            static_cast<int>(win::GetPrivateProfileInt("Font Details", "Height", 0, ini_.c_str()));
        Command(cmd::FileExit);
      },
  };
  RunEditor({"text.txt"}, std::move(steps));
  EXPECT_TRUE(answered);
  EXPECT_NEAR(stored, -30, 1);  // through points, as the dialog reports them
  EXPECT_GT(heightAfter, heightBefore);
}

TEST_F(DialogsEndToEndTest, RepeatedPlaybackPlaysTheKeyboardMacroTheCountEntered) {
  std::ofstream(folder_ / "case.txt") << "1\n2\n3\n4\n";
  std::string offered;
  RunEditor({"case.txt"}, {
                              [] {
                                PressKey(win::VK_F7);  // record: Home, x, Down
                                PressKey(win::VK_HOME);
                                PressKey('X');
                                PressKey(win::VK_DOWN);
                                PressKey(win::VK_F7);
                              },
                              [] { Command(cmd::MacroRepeat); },
                              [&] {
                                char text[20] = "";
                                win::GetWindowTextA(win::GetDlgItem(Dialog(), 2902), text,
                                                    sizeof text);
                                offered = text;
                                Type("3");  // over the selected count
                              },
                              [] {
                                Picture("vexa_repeat_playback.png");
                                PressKey(win::VK_RETURN);
                              },
                              [] { Command(cmd::FileSave); },
                              [] { Command(cmd::FileExit); },
                          });
  EXPECT_EQ(offered, "1");
  EXPECT_EQ(ReadFile(folder_ / "case.txt"), "x1\nx2\nx3\nx4\n");
}

}  // namespace
