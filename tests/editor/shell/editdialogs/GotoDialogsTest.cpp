// The Goto Line, Goto Bookmark and Repeated Playback dialogs with no display, driven inside
// their modal runs by typed keys and clicks.
#include <gtest/gtest.h>

#include <string>

#include "editor/document/options/EditorOptions.h"
#include "editor/shell/editdialogs/goto/GotoBookmarkDialog.h"
#include "editor/shell/editdialogs/goto/GotoLineDialog.h"
#include "editor/shell/editdialogs/goto/RepeatPlaybackDialog.h"
#include "tests/editor/shell/editdialogs/DialogsFixture.h"

namespace {

using GotoTest = DialogsTest;

TEST_F(GotoTest, GotoLineClampsToTheDocumentAndRemembersTheLine) {
  struct Case {
    const char* typed;
    int line;  // the cursor line after
    const char* remembered;
  };
  const Case cases[] = {
      {"2", 1, "2"},
      {"0", 0, "1"},
      {"9", 4, "5"},
      // Ten digits, far beyond any int: no overflow, the last line.
      {"9999999999", 4, "5"},
  };
  for (const Case& c : cases) {
    Load("a\nb\nc\nd\ne", 2, 0);
    std::string initial;
    // The script has to be queued before the dialog is constructed, since the constructor runs the
    // modal loop and returns only when the dialog has closed. The click has its own step so that
    // the keys posted by the first step are handled before it.
    Script({[&](win::HWND d) {
              initial = TextOf(d, 1302);
              Retype(d, 1302, c.typed);
            },
            [&](win::HWND d) { Click(d, 1301); }});
    GotoLineDialog dialog(dialogs_);
    EXPECT_EQ(dialog.Result(), 1) << c.typed;
    EXPECT_EQ(Cursor().first, c.line) << c.typed;
    EXPECT_EQ(IniValue("Goto", "Line"), c.remembered) << c.typed;
    // In the first case nothing has been remembered yet, so the field may start empty; each later
    // case must start with the number left by the one before.
    if (&c != cases) {
      EXPECT_FALSE(initial.empty());
    }
  }
  // The field shows the remembered line next time.
  std::string shown;
  Script({[&](win::HWND d) {
    shown = TextOf(d, 1302);
    Click(d, 2);
  }});
  GotoLineDialog again(dialogs_);
  EXPECT_EQ(shown, "5");
  EXPECT_EQ(again.Result(), 0);
}

TEST_F(GotoTest, TheFieldTakesDigitsOnlyAndTheButtonNeedsText) {
  Load("a\nb\nc", 0, 0);
  std::string afterTyping;
  // Each flag starts at the opposite of what is expected, so a step that never ran makes the test
  // fail.
  bool enabledAtStart = true, enabledWithText = false, enabledCleared = true;
  Script({[&](win::HWND d) {
            enabledAtStart = Enabled(d, 1301);
            // The "x" is refused while the digits around it are kept, which leaves "12".
            TypeInto(d, 1302, "1x2");
          },
          [&](win::HWND d) {
            afterTyping = TextOf(d, 1302);
            enabledWithText = Enabled(d, 1301);
            Retype(d, 1302, "");
          },
          [&](win::HWND d) {
            enabledCleared = Enabled(d, 1301);
            Click(d, 2);
          }});
  GotoLineDialog dialog(dialogs_);
  EXPECT_FALSE(enabledAtStart);  // nothing remembered yet
  EXPECT_EQ(afterTyping, "12");
  EXPECT_TRUE(enabledWithText);
  EXPECT_FALSE(enabledCleared);
  EXPECT_EQ(dialog.Result(), 0);
  EXPECT_EQ(Cursor().first, 0);
}

// With no document to move in, the button must neither close the dialog nor move the cursor. The
// last step records that the dialog is still visible and then cancels it, because otherwise the
// constructor would not return.
TEST_F(GotoTest, GotoLineWithAnotherWindowActiveStaysOpen) {
  Load("a\nb\nc", 0, 0);
  dialogs_.documentActive = false;
  bool open = false;
  Script({[&](win::HWND d) { Retype(d, 1302, "3"); }, [&](win::HWND d) { Click(d, 1301); },
          [&](win::HWND d) {
            open = d != nullptr && win::IsWindowVisible(d);
            Click(d, 2);
          }});
  GotoLineDialog dialog(dialogs_);
  EXPECT_TRUE(open);
  EXPECT_EQ(Cursor().first, 0);
}

TEST_F(GotoTest, GotoBookmarkReportsUnknownAndUnsetBookmarksAndJumpsToASetOne) {
  Load("a\nb\nc\nd", 3, 0);
  doc_.DropBookmark(4);
  doc_.PlaceCursorLine(0);
  // A remembered number above 9 reaches the document's check.
  options_->Ini().WriteString("Bookmark", "Number", "12");
  std::vector<std::string> messages;
  bool openAfterErrors = false;
  // Three attempts in one run: the remembered 12 is out of range, "37" is cut to "3", which is not
  // set, and "4" succeeds and closes the dialog. The messages are collected on the way because
  // each attempt replaces the status text.
  Script({[&](win::HWND d) { Click(d, 1301); },
          [&](win::HWND d) {
            messages.push_back(Status());
            Retype(d, 1601, "37");  // one digit is all a bookmark needs
          },
          [&](win::HWND d) {
            messages.push_back(TextOf(d, 1601));
            Click(d, 1301);
          },
          [&](win::HWND d) {
            messages.push_back(Status());
            openAfterErrors = win::IsWindowVisible(d);
            Retype(d, 1601, "4");
          },
          [&](win::HWND d) { Click(d, 1301); }});
  GotoBookmarkDialog dialog(dialogs_);
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0], "Vexa only supports bookmarks '0' through '9'.");
  EXPECT_EQ(messages[1], "3");
  EXPECT_EQ(messages[2], "No bookmark set at this location.");
  EXPECT_TRUE(openAfterErrors);
  EXPECT_EQ(dialog.Result(), 1);
  EXPECT_EQ(Cursor().first, 3);
  EXPECT_EQ(Status(), "At bookmark '4'");
  EXPECT_EQ(IniValue("Bookmark", "Number"), "4");
}

TEST_F(GotoTest, RepeatedPlaybackKeepsTheLastCountForTheProgramsRun) {
  // The count is static and outlives each dialog, so it is put to a known value first; a count
  // left by an earlier test would otherwise show in the field.
  RepeatPlaybackDialog::SetRepeatCount(1);
  std::string first;
  Script({[&](win::HWND d) {
            first = TextOf(d, 2902);
            Retype(d, 2902, "25");
          },
          [&](win::HWND d) { Click(d, 2901); }});
  RepeatPlaybackDialog play(dialogs_);
  EXPECT_EQ(first, "1");
  EXPECT_TRUE(play.Played());
  EXPECT_EQ(RepeatPlaybackDialog::RepeatCount(), 25);

  std::string second;
  // The second dialog starts from 25, the count that was played. Its 7 is dropped by Cancel, so
  // the stored count stays 25.
  Script({[&](win::HWND d) {
            second = TextOf(d, 2902);
            Retype(d, 2902, "7");
          },
          [&](win::HWND d) { Click(d, 2); }});
  RepeatPlaybackDialog cancelled(dialogs_);
  EXPECT_EQ(second, "25");
  EXPECT_FALSE(cancelled.Played());
  EXPECT_EQ(RepeatPlaybackDialog::RepeatCount(), 25);
}

}  // namespace
