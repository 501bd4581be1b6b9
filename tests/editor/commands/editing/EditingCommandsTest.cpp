/*
 * Checks the editing commands mostly through tables: a row holds a text, the cursor, a command and
 * the text, cursor and status expected afterwards. RunCases loads a fresh document for each row
 * and, where the text changed, also undoes the command and expects the old text and cursor back.
 * Commands that depend on the clipboard, a mark or an earlier command are run step by step with
 * Load and Run. Load renews the document but not the settings or options, so a tab size, insert
 * mode or wrap column set at the top of a test holds for its later rows and steps.
 */
#include <gtest/gtest.h>

#include "editor/view/keymaps/CommandIds.h"
#include "tests/editor/commands/handlers/HandlerFixture.h"

namespace {

using Editing = HandlerTest;

// Expected when the cursor is on a blank between words, such as offset 5 in "alpha beta"; the text
// then stays as it was.
constexpr const char* kNotOverWord = "The cursor is not over a word.";

}  // namespace

TEST_F(Editing, LineCommands) {
  // The Ex forms are run at offset 7, the end of "one two", where they remove the line break and
  // join the next line. Deleting a whole line keeps the cursor's offset, while deleting the start
  // moves it to 0.
  const Case cases[] = {
      {"one two\nthree\n", 0, 4, cmd::LineDelete, "three\n", 0, 4},
      {"one two\nthree\n", 0, 4, cmd::LineCut, "three\n", 0, 4},
      {"one two\nthree\n", 0, 4, cmd::LineDeleteEnd, "one \nthree\n", 0, 4},
      {"one two\nthree\n", 0, 7, cmd::LineDeleteEndEx, "one twothree\n", 0, 7},
      {"one two\nthree\n", 0, 4, cmd::LineDeleteStart, "two\nthree\n", 0, 0},
      {"one two\nthree\n", 0, 4, cmd::LineCutEnd, "one \nthree\n", 0, 4},
      {"one two\nthree\n", 0, 7, cmd::LineCutEndEx, "one twothree\n", 0, 7},
      {"one two\nthree\n", 0, 4, cmd::LineCutStart, "two\nthree\n", 0, 0},
      {"One Two\n", 0, 1, cmd::LineCaseLower, "one two\n", 0, 1},
      {"One Two\n", 0, 1, cmd::LineCaseUpper, "ONE TWO\n", 0, 1},
      {"One Two\n", 0, 1, cmd::LineCaseTranspose, "oNE tWO\n", 0, 1},
      {"abc de\n", 0, 2, cmd::LineTextReverse, "ed cba\n", 0, 2},
  };
  RunCases(cases);
  Load("one two\nthree\n", 0, 4);
  Run(cmd::LineCutEnd);
  EXPECT_EQ(clipboard_.text, "two");
  // The cut has left "one " in the line. Copying a line adds the line end and marks the clipboard
  // as holding a line, whereas the cut part had no line end.
  Run(cmd::LineCopy);
  EXPECT_EQ(clipboard_.text, "one \r\n");
  EXPECT_EQ(clipboard_.type, kLineMark);
}

TEST_F(Editing, WordCommands) {
  // Offset 8 lies inside "beta", which covers 6 to 9: deleting the word leaves both blanks around
  // it and puts the cursor at 6. Deleting the next word also takes the blanks after the current
  // one, and does nothing at the end of the line.
  const Case cases[] = {
      {"alpha beta gamma\n", 0, 8, cmd::WordDelete, "alpha  gamma\n", 0, 6},
      {"alpha beta gamma\n", 0, 8, cmd::WordDeleteEnd, "alpha be gamma\n", 0, 8},
      {"\t abcde x\n", 0, 4, cmd::WordDeleteStart, "\t cde x\n", 0, 2},
      {"abc   def\n", 0, 0, cmd::WordDeleteNext, "def\n", 0, 0},
      {"abc\n", 0, 3, cmd::WordDeleteNext, "abc\n", 0, 3},
      {"abc   def\n", 0, 8, cmd::WordDeletePrevious, "abc   f\n", 0, 6},
      {"alpha Beta\n", 0, 7, cmd::WordCaseLower, "alpha beta\n", 0, 7},
      {"alpha Beta\n", 0, 7, cmd::WordCaseUpper, "alpha BETA\n", 0, 7},
      {"alpha Beta\n", 0, 7, cmd::WordCaseTranspose, "alpha bETA\n", 0, 7},
      {"alpha beta\n", 0, 5, cmd::WordCaseUpper, "alpha beta\n", 0, 5, kNotOverWord},
      {"alpha beta\n", 0, 5, cmd::WordDelete, "alpha beta\n", 0, 5, kNotOverWord},
      {"ab cde fg\n", 0, 4, cmd::WordTextReverse, "ab edc fg\n", 0, 4},
  };
  RunCases(cases);
  Load("alpha beta\n", 0, 7);
  Run(cmd::WordCopy);
  EXPECT_EQ(clipboard_.text, "beta");
}

TEST_F(Editing, CharacterAndBlankCommands) {
  // Places past the end of a line count as blanks: swapping the last character of "abc" gives "ab
  // c", and copying from a shorter or absent neighbour line inserts a blank. At the start of a
  // line BackspaceEx joins it to the line above.
  const Case cases[] = {
      {"ab\ncd\n", 0, 2, cmd::CharDelete, "abcd\n", 0, 2},
      {"ab\ncd\n", 0, 0, cmd::CharSwapNext, "ba\ncd\n", 0, 0},
      {"abc\n", 0, 2, cmd::CharSwapNext, "ab c\n", 0, 2},
      {"abc\n", 0, 3, cmd::CharSwapNext, "abc\n", 0, 3},
      {"abc\n", 0, 1, cmd::CharSwapPrevious, "bac\n", 0, 1},
      {"abc\n", 0, 0, cmd::CharSwapPrevious, "abc\n", 0, 0},
      {"abcd\nx\n", 1, 1, cmd::CharCopyFromLineAbove, "abcd\nxb\n", 1, 2},
      {"ab\nxyz\n", 1, 3, cmd::CharCopyFromLineAbove, "ab\nxyz \n", 1, 4},
      {"ab\nxyz\n", 0, 0, cmd::CharCopyFromLineBelow, "xab\nxyz\n", 0, 1},
      {"ab\nxyz\n", 1, 0, cmd::CharCopyFromLineBelow, "ab\n xyz\n", 1, 1},
      {"ab\n", 0, 1, cmd::InsertSpace, "a b\n", 0, 1},
      {"ab\n", 0, 1, cmd::SpaceDelete, "ab\n", 0, 1, "Not yet implemented!"},
      {"ab\ncd\n", 1, 0, cmd::BackspaceEx, "abcd\n", 0, 2},
      {"ab\ncd\n", 1, 1, cmd::Backspace, "ab\nd\n", 1, 0},
      {"ab\n", 0, 0, cmd::Backspace, "ab\n", 0, 0},
  };
  RunCases(cases);
  Load("ab\n", 0, 0);
  // Quoting changes no text by itself; it sets a flag that the next typed character uses up.
  Run(cmd::CharQuote);
  EXPECT_TRUE(context_->quoteNext);
  EXPECT_EQ(Status(), "Enter the literal character required");
}

TEST_F(Editing, SwapsAndReversalsInsertAlsoInOverwriteMode) {
  // These commands put characters back into the line. If they followed overwrite mode, they would
  // replace the neighbours instead of restoring the length.
  settings_.insertMode = false;
  const Case cases[] = {
      {"abcd\n", 0, 1, cmd::CharSwapNext, "acbd\n", 0, 1},
      {"abcd\n", 0, 2, cmd::CharSwapPrevious, "acbd\n", 0, 2},
      {"ab cde fg\n", 0, 4, cmd::WordTextReverse, "ab edc fg\n", 0, 4},
  };
  RunCases(cases);
}

TEST_F(Editing, TabsAndTheMarkShift) {
  // Tab stops are at 3, 6 and so on. From offset 5 one blank reaches 6, from offset 1 two blanks
  // reach 3, and going back from 6 lands on 3. A hard tab is a single character.
  settings_.tabSize = 3;
  const Case cases[] = {
      {"abcde\n", 0, 5, cmd::TabChar, "abcde \n", 0, 6},
      {"abcde\n", 0, 5, cmd::TabHard, "abcde\t\n", 0, 6},
      {"abcde\n", 0, 1, cmd::TabSoft, "a  bcde\n", 0, 3},
      {"abcdefg\n", 0, 6, cmd::TabBackChar, "abcdefg\n", 0, 3},
      {"abcde\n", 0, 1, cmd::Tab, "a  bcde\n", 0, 3},
  };
  RunCases(cases);

  Load("ab\ncd\nef\n", 0, 0);
  Run(cmd::MarkLineSet);
  Run(cmd::MoveLineDown);
  // With a line mark, Tab shifts each marked line by one tab size and leaves the third line alone.
  Run(cmd::Tab);
  EXPECT_EQ(Text(), "   ab\n   cd\nef\n");

  // In overwrite mode Tab only moves the cursor to the next stop.
  settings_.insertMode = false;
  Load("abcde\n", 0, 1);
  Run(cmd::Tab);
  EXPECT_EQ(Cursor(), std::make_pair(0, 3));
  EXPECT_EQ(Text(), "abcde\n");
}

TEST_F(Editing, UndoRedoAndTheirMessages) {
  Load("ab\n", 0, 0);
  // Load has emptied the undo buffers, so both directions have nothing to do at first.
  Run(cmd::Undo);
  EXPECT_EQ(Status(), "Nothing to undo!");
  Run(cmd::Redo);
  EXPECT_EQ(Status(), "Nothing to redo!");
  Run(cmd::CharDelete);
  Run(cmd::Undo);
  Run(cmd::Redo);
  EXPECT_EQ(Text(), "b\n");
  // After a flush the deletion can no longer be undone, though the text keeps it.
  Run(cmd::UndoFlush);
  EXPECT_EQ(Status(), "Undo/Redo buffers have been flushed.");
  Run(cmd::Undo);
  EXPECT_EQ(Status(), "Nothing to undo!");
}

TEST_F(Editing, ReadOnlyDocumentsAreRefused) {
  for (int id : {cmd::LineTextReverse, cmd::WordTextReverse, cmd::LineDelete, cmd::CharSwapNext,
                 cmd::Tab, cmd::Backspace, cmd::Enter}) {
    Load("abc def\n", 0, 1);
    // Set after Load has filled the document, and taken off again before the next round loads.
    doc_.SetReadOnly(true);
    EXPECT_EQ(Run(id), 0) << id;
    EXPECT_EQ(Text(), "abc def\n") << id;
    EXPECT_EQ(Status(), "The document can not be changed as it is marked as 'Read Only'") << id;
    doc_.SetReadOnly(false);
  }
}

TEST_F(Editing, LineWrapping) {
  // "aaa bbb " takes 8 columns and "ccc" would end at 11, past 10, so the line breaks before it.
  options_->wrapColumn = 10;
  Load("aaa bbb ccc ddd\n", 0, 2);
  Run(cmd::LineWrap);
  EXPECT_EQ(Text(), "aaa bbb \nccc ddd\n");
  EXPECT_EQ(Cursor(), std::make_pair(0, 2));

  Load("aa\nbb\ncc dd\nrest\n", 0, 0);
  Run(cmd::MarkLineSet);
  Run(cmd::MoveLineDown);
  Run(cmd::MoveLineDown);
  // The three marked lines are joined and then broken again: "aa bb cc dd" has 11 characters, so
  // "dd" moves down. The unmarked line is not drawn in, and the mark is removed.
  Run(cmd::LineWrapMarkedArea);
  EXPECT_EQ(Text(), "aa bb cc \ndd\nrest\n");
  EXPECT_FALSE(doc_.HasMark());

  Run(cmd::LineWrapToggle);
  EXPECT_EQ(options_->lineWrap, 1);
  EXPECT_EQ(Status(), "The automatic line wrapping feature is 'On'");
  Run(cmd::LineWrapToggle);
  EXPECT_EQ(Status(), "The automatic line wrapping feature is 'Off'");
}
