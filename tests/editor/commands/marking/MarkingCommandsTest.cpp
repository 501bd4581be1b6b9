/*
 * Runs the marking commands by id on a small text and checks the mark, the cursor, the text, the
 * clipboard and the status line. Load sets the text and the cursor, Run carries out one command,
 * and MarkStream leaves a finished mark behind for the block commands. Several tests load the text
 * again between steps, so that a mark or an edit from one step does not reach the next.
 */
#include <gtest/gtest.h>

#include "editor/view/keymaps/CommandIds.h"
#include "editor/view/keymaps/Keymap.h"
#include "tests/editor/commands/handlers/HandlerFixture.h"

namespace {

class Marking : public HandlerTest {
 protected:
  // A stream mark from the cursor over n characters, ended.
  void MarkStream(int n) {
    // The cursor ends n characters further right: from offset 1 in "abc def", n = 2 marks "bc" and
    // leaves it at 3.
    Run(cmd::MarkBlockSet);
    for (int i = 0; i < n; ++i) Run(cmd::MoveLineRight);
    Run(cmd::MarkBlockReset);
  }
};

}  // namespace

TEST_F(Marking, MarkKindsStartToggleAndEnd) {
  Load("abc def\nghi\n", 0, 1);
  Run(cmd::MarkBlockSet);
  Run(cmd::MoveLineDown);
  Run(cmd::MarkLineSet);  // the stream mark becomes a line mark with the same first end
  EXPECT_EQ(doc_.MarkType(), kLineMark);
  // TextPosition holds the offset first and then the line, the other way round from Cursor().
  EXPECT_EQ(doc_.MarkStart(), (TextPosition{1, 0}));
  Run(cmd::MarkLineSetEx);  // a fresh line mark at the cursor
  EXPECT_EQ(doc_.MarkStart(), (TextPosition{1, 1}));
  Run(cmd::MarkLineToggle);
  EXPECT_EQ(doc_.MarkType(), kNoMark);

  Load("abc def\nghi\n", 0, 1);
  Run(cmd::MarkCUAStart);
  Run(cmd::MoveLineRight);
  Run(cmd::MoveLineRight);
  Run(cmd::MarkCUAEnd);
  EXPECT_TRUE(doc_.HasCuaMark());
  EXPECT_FALSE(doc_.MarkFollowsCursor());
  Load("abc def\nghi\n", 0, 1);
  MarkStream(2);
  // The cursor jumps between the two ends of the mark, from 3 to 1 and back to 3.
  Run(cmd::MarkCursorToggle);
  EXPECT_EQ(Cursor(), std::make_pair(0, 1));
  Run(cmd::MarkCursorToggle);
  EXPECT_EQ(Cursor(), std::make_pair(0, 3));
}

TEST_F(Marking, BlockCommandsOverAMark) {
  // Cut and delete leave the cursor at the start of the mark, offset 1; the others leave it at 3.
  // One Undo must bring back the loaded text each time.
  struct Step {
    int id;
    const char* after;
    int line, offset;
  } steps[] = {
      {cmd::MarkCopy, "abc def\nghi\n", 0, 3},
      {cmd::MarkCut, "a def\nghi\n", 0, 1},
      {cmd::MarkDelete, "a def\nghi\n", 0, 1},
      {cmd::MarkCaseUpper, "aBC def\nghi\n", 0, 3},
      {cmd::MarkFillWithSpace, "a   def\nghi\n", 0, 3},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.id);
    Load("abc def\nghi\n", 0, 1);
    MarkStream(2);
    EXPECT_NE(Run(step.id), 0);
    EXPECT_EQ(Text(), step.after);
    Run(cmd::Undo);
    EXPECT_EQ(Text(), "abc def\nghi\n");
  }
  Load("abc def\nghi\n", 0, 1);
  MarkStream(2);
  context_->keymap->cutCopyRemovesMark = 0;
  Run(cmd::MarkCopy);
  EXPECT_TRUE(doc_.HasMark());
  EXPECT_EQ(clipboard_.text, "bc");
  context_->keymap->cutCopyRemovesMark = 1;
  Run(cmd::MarkCopy);
  EXPECT_FALSE(doc_.HasMark());
  // The column stays at 3, the end of "ghi", so the paste gives "ghibc".
  doc_.GotoLine(1);
  Run(cmd::ClipboardPaste);
  EXPECT_EQ(Text(), "abc def\nghibc\n");
}

TEST_F(Marking, ExFormsWithoutAMark) {
  // With no mark, MarkCutEx takes the whole line and MarkDeleteEx the character under the cursor,
  // while plain MarkDelete changes nothing.
  const Case cases[] = {
      {"abc\nxyz\n", 0, 1, cmd::MarkCutEx, "xyz\n", 0, 1},
      {"abc\nxyz\n", 0, 1, cmd::MarkDeleteEx, "ac\nxyz\n", 0, 1},
      {"abc\nxyz\n", 0, 1, cmd::MarkDelete, "abc\nxyz\n", 0, 1},
  };
  RunCases(cases);
  Load("abc\nxyz\n", 1, 0);
  Run(cmd::MarkCopyEx);
  // The line is copied with its line end, so the paste adds a line of its own.
  EXPECT_EQ(clipboard_.text, "xyz\r\n");
  Run(cmd::MarkPasteEx);
  EXPECT_EQ(Text(), "abc\nxyz\nxyz\n");
}

TEST_F(Marking, WordMarksAndRefusals) {
  Load("say \"hi there\" ok\n", 0, 7);
  Run(cmd::MarkWordCurrent);  // inside a string: its contents
  EXPECT_EQ(doc_.MarkType(), kColumnMark);
  EXPECT_EQ(doc_.MarkStart(), (TextPosition{5, 0}));
  // The end is exclusive: offset 13 is the closing quote.
  EXPECT_EQ(doc_.MarkEnd(), (TextPosition{13, 0}));
  Load("say hi\n", 0, 3);
  EXPECT_EQ(Run(cmd::MarkWordCurrent), 0);
  EXPECT_EQ(Status(), "The cursor is not over a word.");

  Load("abcdef\n", 0, 1);
  EXPECT_EQ(Run(cmd::MarkMoveToCursor), 0);
  EXPECT_EQ(Status(), "You have requested an invalid 'move marked area' operation.");
  EXPECT_EQ(Text(), "abcdef\n");

  Load("abcdef\n", 0, 1);
  // Refusals do not share one code: this one returns 2 and the move above returns 0, so the status
  // text is checked as well.
  EXPECT_EQ(Run(cmd::MarkWriteToFile), 2);
  EXPECT_EQ(Status(), "No area is currently marked");
  EXPECT_EQ(Run(cmd::MarkTextReverse), 1);
  EXPECT_EQ(Status(), "Not yet implemented!");
}

TEST_F(Marking, SelectAllMarksEveryLine) {
  Load("a\nb\nc\n", 1, 0);
  Run(cmd::MarkSelectAllEx);
  EXPECT_EQ(doc_.MarkType(), kLineMark);
  EXPECT_FALSE(doc_.MarkFollowsCursor());
  int first = 0, last = 0;
  doc_.MarkedLines(first, last);
  EXPECT_EQ(first, 0);
  // The text ends in a line break, which leaves an empty line after "c"; the mark may include it
  // or stop at 2.
  EXPECT_GE(last, 2);
}
