// The modeless Find and Replace dialogs with no display: what they read from the search
// engine, the enabled buttons, the searches and replacements in the active document, Cancel,
// and the history files.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/document/helpers/MessageText.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/shell/dialogs/HistoryFile.h"
#include "editor/shell/editdialogs/find/ReplaceTextDialog.h"
#include "tests/editor/shell/editdialogs/DialogsFixture.h"

namespace {

// Holds one dialog at a time through the Find type, from which Replace derives, so the tests can
// drive either through the same pointer.
class FindReplaceTest : public DialogsTest {
 protected:
  // Opening again destroys the earlier dialog, but only after the new one is built, so handles
  // from a previous call must not be used afterwards. The pump handles the messages left by
  // opening before the test looks at the controls.
  win::HWND Open(bool replace) {
    if (replace)
      dialog_ = std::make_unique<ReplaceTextDialog>(dialogs_);
    else
      dialog_ = std::make_unique<FindTextDialog>(dialogs_);
    Pump();
    return dialog_->Handle();
  }
  // TypeInto only posts the keys. Without the pump the edit would still hold its old text, and the
  // buttons their old state, when the test checks them.
  void Type(win::HWND dialog, int id, const char* text) {
    TypeInto(dialog, id, text);
    Pump();
  }
  std::unique_ptr<FindTextDialog> dialog_;
};

TEST_F(FindReplaceTest, OpensWithTheEngineOptionsAndFindNextFollowsTheText) {
  // The engine is set up before the dialog exists because the dialog takes its starting state from
  // it. Case 1 ticks 1103, regex 1 ticks 1107, and forward 0 selects 1109 instead of 1110.
  engine_.SetFindText("", 0);
  engine_.SetCaseSensitive(1);
  engine_.SetRegex(1);
  engine_.forward = 0;
  const win::HWND find = Open(false);
  ASSERT_NE(find, nullptr);
  EXPECT_TRUE(win::IsWindowVisible(find));
  EXPECT_TRUE(Checked(find, 1103));
  EXPECT_FALSE(Checked(find, 1104));
  EXPECT_TRUE(Checked(find, 1107));
  EXPECT_TRUE(Checked(find, 1109));
  EXPECT_FALSE(Checked(find, 1110));
  EXPECT_FALSE(Enabled(find, 1101));
  Type(find, 1105, "ab");
  EXPECT_TRUE(Enabled(find, 1101));
  // Two backspaces remove the two typed characters, so the field is empty again and the button has
  // to go back to disabled.
  Key(win::VK_BACK, 8);
  Key(win::VK_BACK, 8);
  Pump();
  EXPECT_FALSE(Enabled(find, 1101));

  // Replace: a replacement alone enables nothing; the find text enables both buttons.
  engine_.SetFindText("", 0);
  const win::HWND replace = Open(true);
  Type(replace, 1106, "xy");
  EXPECT_FALSE(Enabled(replace, 1101));
  EXPECT_FALSE(Enabled(replace, 1102));
  Type(replace, 1105, "a");
  EXPECT_TRUE(Enabled(replace, 1101));
  EXPECT_TRUE(Enabled(replace, 1102));
}

TEST_F(FindReplaceTest, FindNextSearchesTheActiveDocumentInTheChosenDirection) {
  Load("one two\nthree two", 0, 0);
  const win::HWND find = Open(false);
  Type(find, 1105, "two");
  Click(find, 1101);
  EXPECT_EQ(Cursor().first, 0);
  EXPECT_EQ(Status(), "Search completed.");
  EXPECT_EQ(std::string(engine_.FindText()), "two");
  Click(find, 1101);
  EXPECT_EQ(Cursor().first, 1);
  Click(find, 1101);
  EXPECT_EQ(Status(), "Reached the end of document and the search string 'two' was not found.");
  // The dialog stays; the find text gets the focus back.
  EXPECT_TRUE(win::IsWindowVisible(find));
  // The new text has no "two", and the cursor starts on the last line so that a backward search
  // has text to cross before it reaches the start. The engine's direction is checked after the
  // search click, which follows the choice of 1109.
  Load("one\nthree", 1, 2);
  Click(find, 1109);
  Click(find, 1101);
  EXPECT_EQ(engine_.forward, 0);
  EXPECT_EQ(Status(), "Reached the start of document and the search string 'two' was not found.");
}

TEST_F(FindReplaceTest, WithoutADocumentWindowFindNextDoesNothing) {
  Load("one two", 0, 0);
  dialogs_.documentActive = false;
  const win::HWND find = Open(false);
  Type(find, 1105, "two");
  // Called directly to see the result: 0, with no status message and the cursor unmoved, although
  // "two" is in the loaded text.
  EXPECT_EQ(dialog_->FindNextInActiveWindow(), 0);
  EXPECT_EQ(Status(), "");
  EXPECT_EQ(Cursor(), std::make_pair(0, 0));
}

TEST_F(FindReplaceTest, CancelGivesTheOptionsBackUntilASearchRan) {
  Load("one two", 0, 0);
  engine_.SetFindText("old", 0);
  win::HWND find = Open(false);
  Retype(find, 1105, "two");
  Click(find, 1103);
  Click(find, 1104);
  // The clicks are sent and act at once, while the typed keys wait in the queue. They must be
  // handled before Cancel, or there would be no changed text for it to take back.
  Pump();
  Click(find, 2);
  EXPECT_FALSE(win::IsWindowVisible(find));
  EXPECT_EQ(std::string(engine_.FindText()), "old");
  EXPECT_EQ(engine_.IsCaseSensitive(), 0);
  EXPECT_EQ(engine_.IsWholeWord(), 0);

  // The same edits as before, but with a search before Cancel. That search makes the new text and
  // the case option permanent, so Cancel now only closes the dialog.
  find = Open(false);
  Retype(find, 1105, "two");
  Click(find, 1103);
  Pump();
  Click(find, 1101);
  Click(find, 2);
  EXPECT_EQ(std::string(engine_.FindText()), "two");
  EXPECT_EQ(engine_.IsCaseSensitive(), 1);
}

TEST_F(FindReplaceTest, ReplaceOneOrAllAndReport) {
  // Traced: one replacement turns the first "a" into "xy"; with 1108 ticked the next click changes
  // the two that are left, one on each line. As "xy" holds no "a", the third click finds nothing.
  // The text read back ends with a newline that the loaded text did not have.
  Load("a b a\na", 0, 0);
  win::HWND replace = Open(true);
  Retype(replace, 1105, "a");
  Type(replace, 1106, "xy");
  Click(replace, 1102);
  EXPECT_EQ(Text(), "xy b a\na\n");
  EXPECT_EQ(Status(), "Replacement completed with 1 occurrences changed.");
  Click(replace, 1108);
  Click(replace, 1102);
  EXPECT_EQ(Text(), "xy b xy\nxy\n");
  EXPECT_EQ(Status(), "Replacement completed with 2 occurrences changed.");
  EXPECT_EQ(std::string(engine_.ReplaceText()), "xy");
  EXPECT_EQ(engine_.IsReplaceAll(), 1);
  Click(replace, 1102);
  EXPECT_EQ(Status(), "Reached the end of document and the search string 'a' was not found.");
}

TEST_F(FindReplaceTest, TheTextsUsedGoIntoTheHistoryFiles) {
  Load("alpha beta", 0, 0);
  win::HWND replace = Open(true);
  Retype(replace, 1105, "beta");
  Type(replace, 1106, "gamma");
  Click(replace, 1102);
  // The dialog is destroyed before the files are read, so whatever it writes up to its end is in
  // them.
  dialog_.reset();
  const std::string config = options_->Folder(EditorOptions::kConfigFolder)->Text();
  HistoryList found, replaced;
  ASSERT_TRUE(LoadHistoryFile(config + "VexaFnd.his", found));
  ASSERT_TRUE(LoadHistoryFile(config + "VexaRep.his", replaced));
  EXPECT_EQ(found.entries, std::vector<std::string>{"beta"});
  EXPECT_EQ(replaced.entries, std::vector<std::string>{"gamma"});
  // The next dialog offers them.
  replace = Open(true);
  EXPECT_EQ(win::SendMessageA(Item(replace, 1105), win::CB_GETCOUNT, 0, 0), 1);
}

}  // namespace
