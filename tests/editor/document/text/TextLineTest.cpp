#include "tests/editor/document/text/DocumentFixture.h"

#include <cstring>

namespace {

using TextLineTest = DocumentTest;

TEST_F(TextLineTest, ColumnsAndOffsetsFollowTabStops) {
  settings.tabSize = 4;
  TextLine line("\tx");
  struct Case {
    int column, offset;
  };
  for (Case c : {Case{0, 0}, Case{2, 1}, Case{4, 1}, Case{5, 2}, Case{9, 6}})
    EXPECT_EQ(line.ColumnToOffset(c.column), c.offset) << "column " << c.column;
  EXPECT_EQ(line.OffsetToColumn(1), 4);
  EXPECT_EQ(line.OffsetToColumn(2), 5);
  EXPECT_EQ(line.OffsetToColumn(7), 10);  // past the end adds the excess
}

TEST_F(TextLineTest, CursorClampKeepsTheBlankAreaAndLongLinesReachable) {
  Fill({"abc", std::string(1500, 'x')});
  Cur().SetCursorOffset(1024);
  EXPECT_EQ(Cur().CursorOffset(), 1024);
  Cur().SetCursorOffset(1025);
  EXPECT_EQ(Cur().CursorOffset(), 1023);
  Cur().SetCursorOffset(-3);
  EXPECT_EQ(Cur().CursorOffset(), 0);
  doc.GotoLine(1);
  Cur().CursorToEnd();
  EXPECT_EQ(Cur().CursorOffset(), 1500);
  Cur().SetCursorOffset(1600);
  EXPECT_EQ(Cur().CursorOffset(), 1500);
}

TEST_F(TextLineTest, TypingPastTheEndFillsTheGapWithBlanksOrTabs) {
  settings.tabSize = 4;
  struct Case {
    bool useTabs;
    int column;
    std::string expected;
  };
  const Case cases[] = {
      {false, 9, "ab" + std::string(7, ' ') + "x"},
      {true, 9, "ab\t\t x"},
      {true, 3, "ab x"},  // no tab stop between the end and the cursor: only blanks
  };
  for (const Case& c : cases) {
    settings.useTabs = c.useTabs;
    TextDocument d(&clipboard);
    Fill(d, {"ab"});
    TextLine& line = d.CurrentLine();
    line.SetCursorOffset(line.ColumnToOffset(c.column));
    line.TypeChar('x', 1);
    EXPECT_EQ(Texts(d)[0], c.expected) << c.useTabs << " " << c.column;
    EXPECT_EQ(line.CursorColumn(), c.column + 1);
  }
}

TEST_F(TextLineTest, OverwriteReplacesAndAppendsAtTheEnd) {
  Fill({"abc"});
  settings.insertMode = false;
  Cur().SetCursorOffset(1);
  Cur().TypeChar('X', 1);
  EXPECT_EQ(Texts()[0], "aXc");
  Cur().TypeChar('Y', 3);
  EXPECT_EQ(Texts()[0], "aXYYY");
  EXPECT_EQ(Cur().CursorOffset(), 5);
}

TEST_F(TextLineTest, DeleteAtTheEndJoinsAndPastTheEndPadsFirst) {
  Fill({"ab", "cd"});
  Cur().CursorToEnd();
  Cur().DeleteChars(1);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"abcd"}));

  Fill({"ef"});  // lines 1: "ef"
  Cur().SetCursorOffset(6);
  Cur().DeleteChars(1);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"abcd  ef"}));
}

TEST_F(TextLineTest, DeletingAfterTheLastLineChangesNothing) {
  Fill({"abc"});
  doc.GotoLine(1);
  Cur().DeleteChars(1);
  Cur().DeleteToEnd();
  Cur().LowerCase(0, 5);
  Cur().BlankColumnsInText(0, 5);
  EXPECT_EQ(Texts(), std::vector<std::string>{"abc"});
  EXPECT_EQ(doc.IsModified(), 0);
}

TEST_F(TextLineTest, BackspaceInTheBlankAreaOnlyMoves) {
  Fill({"abc"});
  Cur().SetCursorOffset(6);
  Cur().Backspace(1);
  EXPECT_EQ(Texts()[0], "abc");
  EXPECT_EQ(Cur().CursorOffset(), 5);
  Cur().SetCursorOffset(3);
  Cur().Backspace(2);
  EXPECT_EQ(Texts()[0], "a");
  EXPECT_EQ(Cur().CursorOffset(), 1);
  Cur().SetCursorOffset(0);
  Cur().Backspace(1);
  EXPECT_EQ(Texts()[0], "a");
}

TEST_F(TextLineTest, DeleteToStartPastTheEndNeverJoins) {
  Fill({"abc", "next"});
  Cur().SetCursorOffset(6);
  Cur().DeleteToStart();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"", "next"}));
}

TEST_F(TextLineTest, ColumnEditsAndCaseChanges) {
  Fill({"a\tbcdef"});
  settings.tabSize = 4;
  Cur().DeleteColumns({4, 6});  // "bc"
  EXPECT_EQ(Texts()[0], "a\tdef");
  Cur().SetCursorOffset(1);
  Cur().UpperCase(4, 10);
  EXPECT_EQ(Texts()[0], "a\tDEF");
  EXPECT_EQ(Cur().CursorOffset(), 1);  // restored
  Cur().ToggleCase(0, 3);
  EXPECT_EQ(Texts()[0], "A\tdEF");
  Cur().BlankColumnsInText(4, 10);
  EXPECT_EQ(Texts()[0], "A\t   ");
  Cur().BlankColumns(6, 4);
  EXPECT_EQ(Texts()[0], "A\t" + std::string(6, ' '));
}

TEST_F(TextLineTest, CopyingTextOut) {
  Fill({"0123456789"});
  char buffer[16];
  Cur().SetCursorOffset(5);
  ASSERT_EQ(Cur().TextBeforeCursor(buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, "01234");
  ASSERT_EQ(Cur().TextFromCursor(buffer, 4), 1);
  EXPECT_STREQ(buffer, "567");
  Cur().SetCursorOffset(0);
  EXPECT_EQ(Cur().TextBeforeCursor(buffer, sizeof buffer), 0);
  EXPECT_EQ(Cur().CopyStartToClipboard(), 0);
  EXPECT_EQ(Cur().CopyEndToClipboard(), 1);
  EXPECT_EQ(clipboard.text, "0123456789");
  EXPECT_EQ(clipboard.type, 3);

  DynString out;
  Cur().PaddedRange(out, 8, 5);
  EXPECT_STREQ(out.Text(), "89   ");
  Cur().TailFrom(out, 7);
  EXPECT_STREQ(out.Text(), "789");
  Cur().HeadTo(out, 20);
  EXPECT_STREQ(out.Text(), "0123456789");
  Cur().HeadTo(out, 0);
  EXPECT_STREQ(out.Text(), "");
}

TEST_F(TextLineTest, WordUnderTheCursor) {
  Fill({R"(call("a \" b", x_y);)"});
  struct Case {
    int offset;
    int result;
    ColumnRange range;
  };
  // call( at 0-4, quotes at 5, 9 (escaped) and 12, x_y at 15-17
  const Case cases[] = {
      {1, 1, {0, 4}},     // plain word
      {7, 1, {6, 12}},    // inside the string: its whole content, escaped quote included
      {5, 1, {5, 7}},     // on the opening quote: an ordinary character
      {4, 0, {}},         // a delimiter
      {14, 0, {}},        // a blank outside the string
      {15, 1, {15, 18}},  // underscore is not a delimiter
      {30, 0, {}},        // past the end
  };
  for (const Case& c : cases) {
    Cur().PlaceCursor(c.offset);
    ColumnRange range;
    EXPECT_EQ(Cur().WordAtCursor(range), c.result) << "offset " << c.offset;
    if (c.result) {
      EXPECT_EQ(range, c.range) << "offset " << c.offset;
    }
  }
}

TEST_F(TextLineTest, WordMovement) {
  Fill({"  alpha+= beta"});
  Cur().PlaceCursor(2);
  EXPECT_EQ(Cur().NextWord(), 1);
  EXPECT_EQ(Cur().CursorOffset(), 7);  // the delimiter run
  Cur().NextWord();
  EXPECT_EQ(Cur().CursorOffset(), 10);
  Cur().NextWord();
  EXPECT_EQ(Cur().CursorOffset(), 14);
  EXPECT_EQ(Cur().NextWord(), 0);
  Cur().PreviousWord();
  EXPECT_EQ(Cur().CursorOffset(), 10);
  Cur().PreviousWord();
  EXPECT_EQ(Cur().CursorOffset(), 7);
  Cur().PreviousWord();
  EXPECT_EQ(Cur().CursorOffset(), 2);
  Cur().PreviousWord();
  EXPECT_EQ(Cur().CursorOffset(), 0);
  EXPECT_EQ(Cur().PreviousWord(), 0);
  Cur().PlaceCursor(20);
  Cur().PreviousWord();
  EXPECT_EQ(Cur().CursorOffset(), 14);
  EXPECT_TRUE(Cur().AtWordBoundary());
}

TEST_F(TextLineTest, CommentTokensInALine) {
  Fill({"a /* b /* c */ d /* e"});
  TextLine& line = Cur();
  EXPECT_EQ(line.ScanComments(0), 1);
  EXPECT_EQ(line.CommentStartCount(), 3);
  EXPECT_EQ(line.CommentEndCount(), 1);
  EXPECT_EQ(line.CommentDepthAt(4), 1);
  EXPECT_EQ(line.CommentDepthAt(3), 0);  // a token counts once it lies wholly before the offset
  EXPECT_EQ(line.CommentDepthAt(9), 2);
  EXPECT_EQ(line.CommentDepthAt(14), 0);  // any end closes all
  EXPECT_EQ(line.CommentDepthAt(TextLine::kLineEnd), 1);
  int offset = -1;
  EXPECT_FALSE(line.FirstCommentEnd(offset));
  EXPECT_EQ(offset, 14);
  EXPECT_TRUE(line.HasCommentEnd(10));
  EXPECT_FALSE(line.HasCommentEnd(14));

  TextLine slashes("/*/", &doc);
  EXPECT_FALSE(slashes.HasCommentEnd(1));  // the end would share the start's slash
  EXPECT_EQ(slashes.ScanComments(0), 1);
}

TEST_F(TextLineTest, ClassifyCommentEditAppliesTheStartTokenRule) {
  Fill({"/*/x", "a/", "*/"});
  Cur().PlaceCursor(2);
  // Deleting the slash after the start token would read as breaking an end.
  EXPECT_EQ(Cur().ClassifyCommentEdit(0, TextLine::kDelete), 0);
  doc.GotoLine(1);
  Cur().PlaceCursor(2);
  EXPECT_EQ(Cur().ClassifyCommentEdit('*', TextLine::kInsert), 1);
  doc.GotoLine(2);
  Cur().PlaceCursor(0);
  EXPECT_EQ(Cur().ClassifyCommentEdit(0, TextLine::kDelete), 4);
}

TEST_F(TextLineTest, LineWithoutDocumentEditsDirectly) {
  TextLine line("abc");
  line.SetCursorOffset(1);
  line.TypeChar('x', 2);
  EXPECT_STREQ(line.Text(), "axxbc");
  line.DeleteChars(1);
  EXPECT_STREQ(line.Text(), "axxc");
  line.CursorToEnd();
  line.DeleteChars(1);  // nothing to join
  EXPECT_STREQ(line.Text(), "axxc");
}

}  // namespace
