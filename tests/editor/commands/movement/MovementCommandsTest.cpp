/*
 * Runs the cursor and scrolling commands by id and checks where the cursor and the view end up.
 * The first test takes one command at a time from a freshly loaded text. The others run sequences,
 * where the result depends on the commands before it and on the scroller's top, left and lastTop,
 * which the tests set by hand. The expected numbers follow from a view of 30 lines and 100
 * columns.
 */
#include <gtest/gtest.h>

#include <string>

#include "editor/view/keymaps/CommandIds.h"
#include "tests/editor/commands/handlers/HandlerFixture.h"

namespace {

using Movement = HandlerTest;

std::string Lines(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += "line " + std::to_string(i) + " text\n";
  return text;
}

}  // namespace

TEST_F(Movement, EachCommandMovesTheCursor) {
  // The cursor may stand beyond the text: MoveLineDown keeps offset 8 on the two-character "xy",
  // while MoveLineDownAndLast goes to its end at 2. Centres are halves: the word from 6 to 10
  // gives 8, and the line of 10 characters gives 5. MoveLineRight stops at 100.
  struct Case {
    const char* text;
    int line, offset, id;
    int wantLine, wantOffset, result;
    const char* status;
  } cases[] = {
      {"alpha beta\nxy\n", 0, 7, cmd::MoveWordStart, 0, 6, 1, ""},
      {"alpha beta\nxy\n", 0, 7, cmd::MoveWordEnd, 0, 10, 1, ""},
      {"alpha beta\nxy\n", 0, 7, cmd::MoveWordCenter, 0, 8, 1, ""},
      {"alpha beta\nxy\n", 0, 5, cmd::MoveWordEnd, 0, 5, 0, "The cursor is not over a word."},
      {"alpha beta\nxy\n", 0, 1, cmd::MoveWordNext, 0, 6, 1, ""},
      {"alpha beta\nxy\n", 0, 10, cmd::MoveWordNextEx, 1, 0, 1, ""},
      {"alpha beta\nxy\n", 1, 0, cmd::MoveWordPreviousEx, 0, 10, 1, ""},
      {"alpha beta\nxy\n", 0, 0, cmd::MoveWordPreviousEx, 0, 0, 1, ""},
      {"alpha beta\nxy\n", 0, 8, cmd::MoveWordPrevious, 0, 6, 1, ""},
      {"alpha beta\nxy\n", 0, 3, cmd::MoveLineEnd, 0, 10, 1, ""},
      {"alpha beta\nxy\n", 0, 3, cmd::MoveLineHome, 0, 0, 1, ""},
      {"alpha beta\nxy\n", 0, 0, cmd::MoveLineCenter, 0, 5, 1, ""},
      {"alpha beta\nxy\n", 0, 8, cmd::MoveLineDown, 1, 8, 1, ""},
      {"alpha beta\nxy\n", 0, 8, cmd::MoveLineDownAndLast, 1, 2, 1, ""},
      {"alpha beta\n  xy\n", 0, 8, cmd::MoveLineDownAndFirst, 1, 2, 1, ""},
      {"alpha beta\nxy\n", 1, 1, cmd::MoveLineUpAndLast, 0, 10, 1, ""},
      {"  alpha\nxy\n", 1, 1, cmd::MoveLineUpAndFirst, 0, 2, 1, ""},
      {"alpha beta\nxy\n", 0, 0, cmd::MoveLineLeft, 0, 0, 1, ""},
      {"alpha beta\nxy\n", 1, 0, cmd::MoveLineLeftEx, 0, 10, 1, ""},
      {"alpha beta\nxy\n", 0, 10, cmd::MoveLineRightEx, 1, 0, 1, ""},
      {"alpha beta\nxy\n", 1, 2, cmd::MoveLineRightEx, 2, 0, 1, ""},
      {"alpha beta\nxy\n", 0, 99, cmd::MoveLineRight, 0, 100, 1, ""},
      {"alpha beta\nxy\n", 0, 100, cmd::MoveLineRight, 0, 100, 1, ""},
      {"alpha beta\nxy\n", 0, 3, cmd::MoveLineRightEdge, 0, 99, 1, ""},
      {"alpha beta\nxy\n", 1, 1, cmd::MoveDocumentStart, 0, 0, 1, ""},
      {"alpha beta\nxy\n", 0, 1, cmd::MoveDocumentEnd, 2, 0, 1, ""},
      {"a\nb\nc\nd\ne\n", 0, 0, cmd::MoveDocumentCenter, 2, 0, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " command " + std::to_string(c.id));
    Load(c.text, c.line, c.offset);
    EXPECT_EQ(Run(c.id), c.result);
    EXPECT_EQ(Cursor(), std::make_pair(c.wantLine, c.wantOffset));
    EXPECT_EQ(Status(), c.status);
    // Moving past the end of a line must not pad the text with spaces.
    EXPECT_EQ(Text(), c.text);
  }
}

TEST_F(Movement, HomeAndEndRepeatedWithNothingBetween) {
  Load(Lines(100), 50, 3);
  // The three steps go to the start of the line, the top line of the view (40) and the start of
  // the document.
  pane_.scroller.top = 40;
  Run(cmd::MoveDocumentStartEx);
  EXPECT_EQ(Cursor(), std::make_pair(50, 0));
  Run(cmd::MoveDocumentStartEx);
  EXPECT_EQ(Cursor(), std::make_pair(40, 0));
  Run(cmd::MoveDocumentStartEx);
  EXPECT_EQ(Cursor(), std::make_pair(0, 0));
  // GotoLine is called on the document and is not a command, so it does not restart the sequence.
  doc_.GotoLine(5);
  Run(cmd::MoveDocumentStartEx);  // a fourth does nothing
  EXPECT_EQ(Cursor(), std::make_pair(5, 0));
  Load(Lines(100), 50, 3);
  Run(cmd::MoveDocumentStartEx);
  Run(cmd::MoveLineDown);
  Run(cmd::MoveDocumentStartEx);  // the sequence restarts
  EXPECT_EQ(Cursor(), std::make_pair(51, 0));

  Load(Lines(100), 50, 3);
  Run(cmd::MoveDocumentEndEx);
  EXPECT_EQ(Cursor(), std::make_pair(50, 12));
  Run(cmd::MoveDocumentEndEx);
  // The last line of the view: 40 + 30 - 1.
  EXPECT_EQ(Cursor(), std::make_pair(69, 12));
  Run(cmd::MoveDocumentEndEx);
  EXPECT_EQ(Cursor(), std::make_pair(100, 0));
}

TEST_F(Movement, PagesAndScrollingCarryTheCursor) {
  Load(Lines(100), 50, 3);
  pane_.scroller.top = 40;
  Run(cmd::MovePageDown);
  // A page moves 29 lines, one less than the view, so one line stays in sight. The cursor moves by
  // the same amount, from 50 to 79.
  EXPECT_EQ(pane_.scroller.top, 69);
  EXPECT_EQ(Cursor(), std::make_pair(79, 3));
  EXPECT_TRUE(pane_.scroller.held);
  pane_.scroller.top = 0;
  Run(cmd::MovePageUp);  // the view cannot move: the first line, column kept
  EXPECT_EQ(Cursor(), std::make_pair(0, 3));
  pane_.scroller.lastTop = 0;
  Run(cmd::MovePageDown);  // a short document: straight to its end
  EXPECT_EQ(Cursor().first, 100);
  // A large limit again, so the scrolling below is not stopped by a short document.
  pane_.scroller.lastTop = 1000000;

  Load(Lines(100), 10, 3);
  pane_.scroller.left = 100;
  Run(cmd::MovePageLeft);  // never below offset 0
  EXPECT_EQ(pane_.scroller.left, 0);
  EXPECT_EQ(Cursor(), std::make_pair(10, 0));
  Run(cmd::MovePageRight);
  EXPECT_EQ(Cursor(), std::make_pair(10, 100));

  Load(Lines(100), 3, 0);
  pane_.scroller.top = 2;
  Run(cmd::ScrollLinePageStart);
  EXPECT_EQ(pane_.scroller.top, 3);
  Run(cmd::ScrollLinePageEnd);
  EXPECT_EQ(pane_.scroller.top, 0);
  Load(Lines(100), 50, 0);
  Run(cmd::ScrollLinePageCenter);
  // Half a view above the cursor: 50 - 15.
  EXPECT_EQ(pane_.scroller.top, 35);
  Run(cmd::ScrollLineDown);
  EXPECT_EQ(pane_.scroller.top, 36);
  // The cursor moves down with the view and keeps its place in it, so MovePageCenter finds it
  // already at 36 + 15 = 51.
  EXPECT_EQ(Cursor(), std::make_pair(51, 0));
  Run(cmd::MovePageCenter);
  EXPECT_EQ(Cursor(), std::make_pair(51, 0));
  Run(cmd::MovePageStart);
  EXPECT_EQ(Cursor(), std::make_pair(36, 0));
  Run(cmd::MovePageEnd);
  // 36 + 29, the last line in view.
  EXPECT_EQ(Cursor(), std::make_pair(65, 0));
}
