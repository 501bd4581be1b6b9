#include "editor/document/clipboard/EditorClipboard.h"
#include "tests/editor/document/load/LoadFixture.h"

#include <sys/stat.h>

namespace {

class BlockTest : public LoadTest {
 protected:
  BlockTest() {
    Fill(d, {"alpha one", "bravo two", "charlie three", "delta four", "echo"});
    // Start from an empty clipboard.
    board.Put("", kColumnMark);
  }

  void Mark(int type, TextPosition anchor, TextPosition end) {
    d.GetUndoManager().NextGroup();
    d.SetMarkType(type);
    d.BeginMarkAt(anchor);
    d.EndMarkAt(end);
  }
  std::string Copied() {
    const auto text = board.GetText();
    return text ? text.get() : "";
  }

  EditorClipboard board{nullptr};
  TextDocument d{&board};
};

TEST_F(BlockTest, CopyDeleteAndPasteGiveBackTheText) {
  struct Case {
    const char* name;
    int type;
    TextPosition anchor, end;
    std::string copied;
    std::vector<std::string> afterDelete;
  };
  const Case cases[] = {
      {"lines",
       kLineMark,
       {3, 1},
       {0, 3},
       "bravo two\r\ncharlie three\r\ndelta four\r\n",
       {"alpha one", "echo"}},
      {"lines past the end",
       kLineMark,
       {0, 3},
       {0, 7},
       "delta four\r\necho\r\n",
       {"alpha one", "bravo two", "charlie three"}},
      {"column",
       kColumnMark,
       {6, 3},
       {1, 0},
       "lpha \r\nravo \r\nharli\r\nelta \r\n",
       {"aone", "btwo", "ce three", "dfour", "echo"}},
      {"stream",
       kStreamMark,
       {6, 0},
       {3, 2},
       "one\r\nbravo two\r\ncha",
       {"alpha rlie three", "delta four", "echo"}},
      {"stream to a line start",
       kStreamMark,
       {4, 1},
       {0, 3},
       "o two\r\ncharlie three\r\n",
       {"alpha one", "bravdelta four", "echo"}},
      {"shift-key mark backwards",
       kCuaMark,
       {2, 3},
       {5, 1},
       " two\r\ncharlie three\r\nde",
       {"alpha one", "bravolta four", "echo"}},
      {"stream on one line",
       kStreamMark,
       {0, 2},
       {7, 2},
       "charlie",
       {"alpha one", "bravo two", " three", "delta four", "echo"}},
      // The end lies beyond the text of its last line: that line goes whole, nothing joins.
      {"stream past a line's end",
       kStreamMark,
       {6, 3},
       {9, 4},
       "four\r\necho",
       {"alpha one", "bravo two", "charlie three", "delta "}},
      // Lines past the last one are no text: nothing of them is copied.
      {"stream past the last line",
       kStreamMark,
       {6, 3},
       {0, 7},
       "four\r\necho",
       {"alpha one", "bravo two", "charlie three", "delta "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> original = Texts(d);
    Mark(c.type, c.anchor, c.end);
    TextPosition c1, c2;
    d.MarkBlock(c1, c2);
    d.GetUndoManager().NextGroup();
    d.CutMark();
    EXPECT_EQ(Copied(), c.copied);
    EXPECT_EQ(board.BlockType(), c.type == kLineMark || c1.line != c2.line ? c.type : kColumnMark);
    EXPECT_EQ(Texts(d), c.afterDelete);
    d.ClearMark();
    d.MoveCursorTo(c1.line, c1.column);
    d.GetUndoManager().NextGroup();
    d.Paste(0);
    EXPECT_EQ(Texts(d), original);
    // One undo takes the paste back, one more the cut.
    d.GetUndoManager().Undo();
    EXPECT_EQ(Texts(d), c.afterDelete);
    d.GetUndoManager().Undo();
    EXPECT_EQ(Texts(d), original);
    d.GetUndoManager().Undo();  // the mark
    d.ResetMarks();
  }
}

TEST_F(BlockTest, DeletingAStreamPutsTheCursorBackInTheText) {
  struct Case {
    TextPosition cursor, after;
  };
  const Case cases[] = {
      {{3, 2}, {6, 0}},  // at the mark's end: where it began
      {{5, 2}, {8, 0}},  // right of it on its last line: moved with the text
      {{5, 3}, {5, 1}},  // below: its line moved up
      {{1, 1}, {6, 0}},  // inside
      {{2, 0}, {2, 0}},  // before
  };
  for (const Case& c : cases) {
    TextDocument e(&board);
    Fill(e, {"alpha one", "bravo two", "charlie three", "delta four"});
    e.SetMarkType(kStreamMark);
    e.BeginMarkAt({6, 0});
    e.EndMarkAt({3, 2});
    e.MoveCursorTo(c.cursor.line, c.cursor.column);
    e.DeleteMark();
    EXPECT_EQ(e.CursorPosition(), c.after) << c.cursor.column << "," << c.cursor.line;
  }
}

TEST_F(BlockTest, CopiedTextAndItsType) {
  Mark(kLineMark, {5, 2}, {0, 2});
  d.CopyMark();
  EXPECT_EQ(Copied(), "charlie three");  // one line: no line end
  EXPECT_EQ(board.BlockType(), kLineMark);
  // Rows of a block are padded to its width.
  Fill(d, {"abc", "abcdefgh"});
  Mark(kColumnMark, {2, 5}, {6, 6});
  d.CopyMark();
  EXPECT_EQ(Copied(), "c   \r\ncdef\r\n");
  d.GotoLine(1);
  d.CopyLine();
  EXPECT_EQ(Copied(), "bravo two\r\n");
  EXPECT_EQ(board.BlockType(), kLineMark);
}

TEST_F(BlockTest, PastingStreamTextSplitsTheLineAtTheCursor) {
  board.Put("XY\r\nZ", kStreamMark);
  d.MoveCursorTo(0, 5);
  d.Paste(kStreamMark);
  EXPECT_EQ(Texts(d)[0], "alphaXY");
  EXPECT_EQ(Texts(d)[1], "Z one");
  TextPosition c1, c2;
  d.MarkBlock(c1, c2);
  EXPECT_EQ(c1, (TextPosition{5, 0}));
  EXPECT_EQ(c2, (TextPosition{1, 1}));
  // Text of another program with line ends pastes as stream text.
  board.Put("", kColumnMark);
  EXPECT_EQ(board.BlockType(), kColumnMark);
  EXPECT_EQ(d.PasteAndMark(), 1);
}

TEST_F(BlockTest, StreamTextAtALineStartGoesBelowWithInsertAfterCursorAndIsMarked) {
  files.insertAfterCursor = true;
  TextDocument e(&board);
  Fill(e, {"abc", "def"});
  board.Put("x\r\ny\r\nz", kStreamMark);
  e.Paste(kStreamMark);
  EXPECT_EQ(Texts(e), (std::vector<std::string>{"abc", "x", "y", "z", "def"}));
  // The mark holds what was pasted, so cutting it gives the text back.
  e.CutMark();
  EXPECT_EQ(Texts(e), (std::vector<std::string>{"abc", "def"}));
}

TEST_F(BlockTest, PastingLinesAboveOrBelowWithTheMark) {
  for (bool after : {false, true}) {
    SCOPED_TRACE(after);
    TextDocument e(&board);
    Fill(e, {"a", "b", "c"});
    files.insertAfterCursor = after;
    board.Put("x\r\ny\r\n", kLineMark);
    e.GotoLine(1);
    e.Paste(kLineMark);
    EXPECT_EQ(Texts(e), after ? (std::vector<std::string>{"a", "b", "x", "y", "c"})
                              : (std::vector<std::string>{"a", "x", "y", "b", "c"}));
    int first = 0, last = 0;
    e.MarkedLines(first, last);
    EXPECT_EQ(first, after ? 2 : 1);
    EXPECT_EQ(last, after ? 3 : 2);
  }
}

// The place after an empty last line cannot be reached, so lines pasted at
// the end must not rely on going down past an empty line.
TEST_F(BlockTest, LinesPastedAtTheEndKeepTheirOrder) {
  struct Case {
    bool after;
    int type;
    const char* text;
    std::vector<std::string> lines;
    std::vector<std::string> pasted;
    int first, last;  // the marked lines; -1 when not checked
  };
  const Case cases[] = {
      {false, kLineMark, "x\r\n\r\ny\r\n", {"a"}, {"a", "x", "", "y"}, 1, 3},
      {true, kLineMark, "x\r\n\r\ny\r\n", {"a"}, {"a", "x", "", "y"}, 1, 3},
      // Below an empty last line of the text.
      {true, kLineMark, "x\r\n\r\ny\r\n", {"a", ""}, {"a", "", "x", "", "y"}, 2, 4},
      {false, kStreamMark, "\r\n\r\ny\r\n", {"a"}, {"a", "", "", "y", ""}, -1, -1},
      {true, kStreamMark, "\r\n\r\ny\r\n", {"a"}, {"a", "", "", "y"}, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.after << " " << c.type << " " << c.lines.size());
    files.insertAfterCursor = c.after;
    TextDocument e(&board);
    Fill(e, c.lines);
    board.Put(c.text, c.type);
    e.MoveCursorTo(1, 0);
    e.Paste(c.type);
    EXPECT_EQ(Texts(e), c.pasted);
    if (c.first < 0) continue;
    int first = 0, last = 0;
    e.MarkedLines(first, last);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(last, c.last);
  }
}

TEST_F(BlockTest, PastingAColumnBlockMarksItAndTheBriefCursor) {
  board.Put("12\r\n34\r\n", kColumnMark);
  d.MoveCursorTo(1, 2);
  d.Paste(kColumnMark);
  EXPECT_EQ(Texts(d)[1], "br12avo two");
  EXPECT_EQ(Texts(d)[2], "ch34arlie three");
  TextPosition c1, c2;
  d.MarkBlock(c1, c2);
  EXPECT_EQ(c1, (TextPosition{2, 1}));
  EXPECT_EQ(c2, (TextPosition{4, 2}));
  // Below the last line the rows make their own lines.
  d.ResetMarks();
  d.MoveCursorTo(5, 0);
  files.briefCursor = true;
  d.Paste(0);
  EXPECT_EQ(Texts(d).back(), "34");
  EXPECT_EQ(d.CursorLine(), 7);
}

TEST_F(BlockTest, PastingLeavesTheFollowFlagAsItFoundIt) {
  for (int blockType : {kLineMark, kColumnMark, kStreamMark})
    for (int markType : {0, blockType})
      for (bool follows : {false, true}) {
        TextDocument e(&board);
        Fill(e, {"alpha", "bravo"});
        board.Put("x\r\ny\r\n", blockType);
        e.MoveCursorTo(1, 2);
        e.PlaceMarkFollows(follows);
        e.Paste(markType);
        EXPECT_EQ(e.MarkFollowsCursor(), follows)
            << "block " << blockType << " marked " << markType << " follows " << follows;
      }
}

TEST_F(BlockTest, MovingAndCopyingTheMarkToTheCursor) {
  Mark(kStreamMark, {2, 0}, {5, 0});
  d.MoveCursorTo(0, 10);
  EXPECT_EQ(d.MoveMarkToCursor(true), 1);
  // Column 7 lies one beyond the cut text.
  EXPECT_EQ(Texts(d)[0], "al one pha");
  EXPECT_EQ(d.CursorPosition(), (TextPosition{7, 0}));
  EXPECT_TRUE(d.IsMarked(0, 7));
  // Inside the mark nothing happens.
  EXPECT_EQ(d.MoveMarkToCursor(false), 0);

  Mark(kLineMark, {0, 0}, {0, 1});
  d.MoveCursorTo(3, 0);
  EXPECT_EQ(d.MoveMarkToCursor(false), 1);
  EXPECT_EQ(Texts(d), (std::vector<std::string>{"charlie three", "al one pha", "bravo two",
                                                "delta four", "echo"}));
  EXPECT_FALSE(d.HasMark());

  Mark(kColumnMark, {0, 4}, {2, 4});
  d.MoveCursorTo(4, 4);
  EXPECT_EQ(d.CopyMarkToCursor(false), 1);
  EXPECT_EQ(Texts(d)[4], "echoec");
  EXPECT_EQ(d.CursorPosition(), (TextPosition{4, 4}));
}

// The text right of the mark moves by bytes; a tab in it changes its width,
// so the cursor's place is kept as an offset, not as a column.
TEST_F(BlockTest, MovingTheMarkOverTabsPastesWhereTheCursorWas) {
  struct Case {
    int tabSize, type;
    std::vector<std::string> lines;
    TextPosition anchor, end, cursor;
    std::vector<std::string> moved;
  };
  const Case cases[] = {
      {8, kStreamMark, {"abcdefgh\tX"}, {1, 0}, {3, 0}, {16, 0}, {"adefgh\tbcX"}},
      {8, kStreamMark, {"alpha", "ab\tX"}, {2, 0}, {1, 1}, {8, 1}, {"alb\tpha", "aX"}},
      {4, kColumnMark, {"abcd\tX"}, {0, 0}, {1, 0}, {8, 0}, {"bcd\taX"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moved[0]);
    settings.tabSize = c.tabSize;
    TextDocument e(&board);
    Fill(e, c.lines);
    e.SetMarkType(c.type);
    e.BeginMarkAt(c.anchor);
    e.EndMarkAt(c.end);
    e.MoveCursorTo(c.cursor.line, c.cursor.column);
    EXPECT_EQ(e.MoveMarkToCursor(false), 1);
    EXPECT_EQ(Texts(e), c.moved);
  }
  // Deleting the mark leaves the cursor on the character it was on.
  settings.tabSize = 8;
  TextDocument e(&board);
  Fill(e, {"alpha", "ab\tX"});
  e.SetMarkType(kStreamMark);
  e.BeginMarkAt({2, 0});
  e.EndMarkAt({1, 1});
  e.MoveCursorTo(1, 8);
  e.DeleteMark();
  EXPECT_EQ(e.CurrentLine().CharAt(e.CurrentLine().CursorOffset()), 'X');
}

TEST_F(BlockTest, CoverageOfEachKind) {
  struct Case {
    int type;
    TextPosition anchor, end;
    int line, column;
    bool marked;
  };
  const Case cases[] = {
      {kLineMark, {3, 1}, {0, 2}, 2, 40, true},   {kLineMark, {3, 1}, {0, 2}, 3, 0, false},
      {kColumnMark, {5, 1}, {2, 3}, 2, 2, true},  {kColumnMark, {5, 1}, {2, 3}, 2, 5, false},
      {kStreamMark, {5, 1}, {2, 3}, 1, 4, false}, {kStreamMark, {5, 1}, {2, 3}, 2, 0, true},
      {kStreamMark, {5, 1}, {2, 3}, 3, 1, true},  {kStreamMark, {5, 1}, {2, 3}, 3, 2, false},
      {kCuaMark, {2, 3}, {5, 1}, 1, 5, true},
  };
  for (const Case& c : cases) {
    Mark(c.type, c.anchor, c.end);
    EXPECT_EQ(d.IsMarked(c.line, c.column), c.marked) << c.type << " " << c.line << "," << c.column;
  }
  d.ClearMark();
  EXPECT_FALSE(d.IsMarked(2, 2));
}

TEST_F(BlockTest, CaseChangesAndBlankFillsOnTheMarkedPart) {
  Mark(kStreamMark, {6, 0}, {3, 1});
  d.UpperCaseMark();
  EXPECT_EQ(Texts(d)[0], "alpha ONE");
  EXPECT_EQ(Texts(d)[1], "BRAvo two");
  d.ToggleCaseMark();
  EXPECT_EQ(Texts(d)[0], "alpha one");
  Mark(kColumnMark, {3, 2}, {6, 4});
  d.FillMarkWithSpaces(1);
  EXPECT_EQ(Texts(d)[2], "cha   e three");
  EXPECT_EQ(Texts(d)[4], "ech ");  // nothing beyond the text
  d.FillMarkWithSpaces(0);
  EXPECT_EQ(Texts(d)[4], "ech   ");
  Mark(kLineMark, {0, 3}, {0, 3});
  d.UpperCaseMark();
  EXPECT_EQ(Texts(d)[3], "DEL   FOUR");
}

TEST_F(BlockTest, ShiftingBlocksAndLines) {
  settings.tabSize = 3;
  Mark(kColumnMark, {5, 0}, {7, 2});
  d.ShiftMark(3, false);
  EXPECT_EQ(Texts(d)[0], "alpha  one");  // one blank to the tab stop at 6
  EXPECT_EQ(Texts(d)[2], "charl ie three");
  TextPosition c1, c2;
  d.MarkBlock(c1, c2);
  EXPECT_EQ(c1, (TextPosition{6, 0}));
  EXPECT_EQ(c2, (TextPosition{8, 2}));

  TextDocument e(&board);
  Fill(e, {"\tx", "\ty", "  z"});
  auto mark = [&](int type, TextPosition anchor, TextPosition end) {
    e.SetMarkType(type);
    e.BeginMarkAt(anchor);
    e.EndMarkAt(end);
  };
  mark(kLineMark, {0, 0}, {0, 2});
  e.ShiftMark(-3, false);
  EXPECT_EQ(Texts(e), (std::vector<std::string>{"x", "y", "z"}));
  e.ShiftMark(3, true);
  EXPECT_EQ(Texts(e), (std::vector<std::string>{"\tx", "\ty", "\tz"}));
  // A stream mark ending at a line's start leaves that line alone.
  mark(kStreamMark, {0, 0}, {0, 2});
  e.ShiftMark(2, false);
  EXPECT_EQ(Texts(e), (std::vector<std::string>{"  \tx", "  \ty", "\tz"}));
}

TEST_F(BlockTest, AStreamMarkLeavesItsLastLineOutByTheCursorColumn) {
  struct Case {
    const char* name;
    TextPosition anchor, end, cursor;
    const char* lastLine;
  };
  const Case cases[] = {
      // Marked upwards: corner 2 is at (2,2), the cursor at column 0.
      {"cursor at column 0", {2, 2}, {0, 0}, {0, 0}, "charlie three"},
      // Corner 2 at column 0, the cursor inside a line.
      {"cursor inside a line", {0, 0}, {0, 2}, {3, 1}, "  charlie three"},
  };
  for (const Case& c : cases) {
    TextDocument e(&board);
    Fill(e, {"alpha one", "bravo two", "charlie three"});
    e.SetMarkType(kStreamMark);
    e.BeginMarkAt(c.anchor);
    e.EndMarkAt(c.end);
    e.MoveCursorTo(c.cursor.line, c.cursor.column);
    e.ShiftMark(2, false);
    EXPECT_EQ(Texts(e)[0], "  alpha one") << c.name;
    EXPECT_EQ(Texts(e)[2], c.lastLine) << c.name;
  }
}

TEST_F(BlockTest, AColumnBlockShiftedRightGetsBlanksOnShortRowsToo) {
  settings.tabSize = 4;
  TextDocument e(&board);
  Fill(e, {"alpha one", "ab", "charlie"});
  e.GetUndoManager().NextGroup();
  e.SetMarkType(kColumnMark);
  e.BeginMarkAt({5, 0});
  e.EndMarkAt({7, 2});
  e.ShiftMark(4, false);
  EXPECT_EQ(Texts(e), (std::vector<std::string>{"alpha    one", "ab      ", "charl   ie"}));
  e.GetUndoManager().Undo();
  EXPECT_EQ(Texts(e), (std::vector<std::string>{"alpha one", "ab", "charlie"}));
}

TEST_F(BlockTest, WritingTheMarkToAFile) {
  Mark(kStreamMark, {6, 0}, {0, 2});
  const std::string path = temp.File("mark.txt");
  files.fileWrite = 0;
  ASSERT_EQ(d.WriteMarkToFile(path.c_str()), 1);
  EXPECT_EQ(TempFolder::Read(path), "one\r\nbravo two\r\n\r\n");
  Mark(kColumnMark, {0, 0}, {4, 1});
  chmod(path.c_str(), 0444);
  EXPECT_EQ(d.WriteMarkToFile(path.c_str()), 0);
  EXPECT_EQ(statuses().back().text, "Unexpected error opening the '" + path + "' file.");
  EXPECT_EQ(TempFolder::Read(path), "one\r\nbravo two\r\n\r\n");
  chmod(path.c_str(), 0644);
  ASSERT_EQ(d.WriteMarkToFile(path.c_str()), 1);
  EXPECT_EQ(TempFolder::Read(path), "alph\r\nbrav\r\n");
}

}  // namespace
