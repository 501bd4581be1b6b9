// Spelling in the real editor: a document checked through the Spelling dialog, one word
// corrected from its suggestions and one added to the custom dictionary, which the next start
// knows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "editor/document/options/EditorOptions.h"
#include "editor/shell/frame/MainFrame.h"
#include "editor/shell/status/MainStatusBar.h"
#include "editor/view/keymaps/CommandIds.h"
#include "platform/kit/Application.h"
#include "platform/qt/WindowPicture.h"
#include "platform/win/Gui.h"
#include "tests/editor/vexa32/EditorDriver.h"

namespace fs = std::filesystem;

namespace {

using editor_driver::Command;
using editor_driver::ReadFile;
using editor_driver::RunEditor;

// Asked anew for each use, since the running dialog changes from step to step.
win::HWND Dialog() { return kit::Application::ActiveDialog(); }

// Text beyond 255 characters is cut off. The buffer starts empty, so a missing control reads as an
// empty string.
std::string ItemText(int id) {
  char text[256] = "";
  win::GetDlgItemTextA(Dialog(), id, text, sizeof text);
  return text;
}

// What a click on a dialog's button sends it.
void Click(int id) {
  win::PostMessageA(Dialog(), win::WM_COMMAND, win::MAKEWPARAM(id, win::BN_CLICKED),
                    reinterpret_cast<win::LPARAM>(win::GetDlgItem(Dialog(), id)));
}

// A click on an entry of the dialog's list: the selection moves and the list tells its dialog.
void ChooseInList(int id, const char* entry) {
  const win::HWND list = win::GetDlgItem(Dialog(), id);
  // -1 makes the search cover the whole list; a missing entry comes back as a negative index and
  // ends the helper below.
  const win::LRESULT index =
      win::SendMessageA(list, win::LB_FINDSTRINGEXACT, static_cast<win::WPARAM>(-1),
                        reinterpret_cast<win::LPARAM>(entry));
  ASSERT_GE(index, 0) << entry;
  // Setting the selection by message sends the dialog no notice, so the LBN_SELCHANGE that a click
  // would cause is posted after it.
  win::SendMessageA(list, win::LB_SETCURSEL, static_cast<win::WPARAM>(index), 0);
  win::PostMessageA(Dialog(), win::WM_COMMAND, win::MAKEWPARAM(id, win::LBN_SELCHANGE),
                    reinterpret_cast<win::LPARAM>(list));
}

// A frame without a status bar reads as an empty message, not as a crash.
std::string StatusMessage() {
  const MainStatusBar* bar = MainFrame::Instance()->StatusBar();
  return bar ? bar->Message() : "";
}

class SpellingEndToEndTest : public editor_driver::EditorSession {
 protected:
  SpellingEndToEndTest() : EditorSession("spell") {}
  void SetUp() override {
    // First, because the lines below rely on the base class's folders.
    EditorSession::SetUp();
    custom_ = FolderFile(EditorOptions::kSpellFolder, "VexaCust.dic");
    // Two words are unknown: quikc, to be corrected from the suggestions, and zorblat, to be
    // added. The other two must pass without a stop.
    std::ofstream(folder_ / "words.txt") << "the quikc fox zorblat\n";
  }

  std::string custom_;
};

TEST_F(SpellingEndToEndTest, CorrectAddAndKnownAfterARestart) {
  // The word the dialog stops at each time, kept for the checks after the run.
  std::string first, second;
  RunEditor({"words.txt"},
            {
                [&] { Command(cmd::SpellingDocument); },
                [&] {
                  ASSERT_NE(Dialog(), nullptr);
                  first = ItemText(3901);
                  EXPECT_TRUE(qt::SaveWindowPicture(
                      Dialog(), editor_driver::PicturePath("spelling_dialog.png").c_str()));
                  ChooseInList(3902, "quick");
                },
                [&] { Click(3904); },
                [&] {
                  // The dialog has moved on by itself to the next unknown word.
                  second = ItemText(3901);
                  // Adds zorblat to the custom dictionary, which leaves the document's text as it
                  // is.
                  Click(2001);
                },
                [&] {
                  // With no unknown word left the dialog stays open with an empty word field, so
                  // it has to be closed by hand.
                  EXPECT_EQ(ItemText(3901), "");
                  Click(win::IDCANCEL);
                },
                [&] { Command(cmd::FileSave); },
                [&] { Command(cmd::FileExit); },
            });
  EXPECT_EQ(first, "quikc");
  EXPECT_EQ(second, "zorblat");
  // Only quikc has changed. The added word stands as typed, which tells adding from replacing.
  EXPECT_EQ(ReadFile(folder_ / "words.txt"), "the quick fox zorblat\n");
  EXPECT_TRUE(fs::exists(custom_));

  // The second run starts the editor again on the same folders, so it can know zorblat only from
  // what the first run left on disk.
  std::string verdict, options;
  // Starts as true so that the check fails if the step that sets it never runs.
  bool dialogShown = true;
  RunEditor({"words.txt"},
            {
                [&] {
                  // zorblat is the last word of the line: from the line's end, one word back lands
                  // on it.
                  Command(cmd::MoveLineEnd);
                  Command(cmd::MoveWordPrevious);
                  Command(cmd::SpellingWordCurrent);
                },
                [&] {
                  // A known word is reported in the status bar alone; a Spelling dialog here would
                  // mean that it was not recognised.
                  dialogShown = Dialog() != nullptr;
                  verdict = StatusMessage();
                  Command(cmd::OptionsSpelling);
                },
                [&] {
                  ASSERT_NE(Dialog(), nullptr);
                  options = ItemText(3801);
                  EXPECT_TRUE(qt::SaveWindowPicture(
                      Dialog(), editor_driver::PicturePath("spell_options.png").c_str()));
                  Click(win::IDCANCEL);
                },
                [&] { Command(cmd::FileExit); },
            });
  EXPECT_FALSE(dialogShown);
  EXPECT_EQ(verdict, "The spelling of the word 'zorblat' is OK.");
  EXPECT_EQ(options, "English (American)");  // the dictionary installed with the program
}

}  // namespace
