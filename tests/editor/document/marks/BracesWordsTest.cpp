#include "editor/document/regex/RegexMatcher.h"
#include "editor/document/text/DocumentBraces.h"
#include "tests/editor/document/text/DocumentFixture.h"

#include <cstring>

namespace {

class BracesWordsTest : public DocumentTest {
 protected:
  BracesWordsTest() { Fill({"int f(a[1]) {", "  if (x) {", "    g(\"}\");", "  }", "}", "end"}); }
  int At(int line, int offset) {
    doc.GotoLine(line);
    Cur().SetCursorOffset(offset);
    return 0;
  }
};

TEST_F(BracesWordsTest, BracesFindTheirPartnersAcrossLines) {
  struct Case {
    int line, offset;
    int result, foundLine, foundOffset;
  };
  const Case cases[] = {
      {0, 12, 1, 3, 2},                   // the brace in the string counts too
      {3, 2, 1, 0, 12}, {4, 0, 2, 0, 0},  // the string's brace left this one without a partner
      {0, 5, 1, 0, 10},                   // square brackets inside are another kind
      {0, 7, 1, 0, 9},  {1, 9, 1, 2, 7}, {5, 1, 4, 0, 0},  // no brace
      {0, 13, 4, 0, 0},                                    // at the end of the line
  };
  for (const Case& c : cases) {
    At(c.line, c.offset);
    int line = -1, offset = -1;
    EXPECT_EQ(doc.MatchBrace(line, offset), c.result) << c.line << "," << c.offset;
    if (c.result == 1) {
      EXPECT_EQ(line, c.foundLine) << c.line << "," << c.offset;
      EXPECT_EQ(offset, c.foundOffset) << c.line << "," << c.offset;
    }
  }
  int line = 0, offset = 0;
  At(3, 2);
  EXPECT_EQ(doc.MatchBraceForward(line, offset), 3);
  EXPECT_EQ(doc.MatchBraceBackward(line, offset), 1);
  At(0, 12);
  EXPECT_EQ(doc.MatchBraceBackward(line, offset), 3);
  At(0, 1);
  EXPECT_EQ(doc.MatchBraceForward(line, offset), 4);
}

TEST_F(BracesWordsTest, OneTextScansCarryTheDepth) {
  int depth = 0, index = -1;
  EXPECT_EQ(FindBraceForward("((a)", 4, ')', '(', depth, index), 0);
  EXPECT_EQ(depth, 1);
  EXPECT_EQ(FindBraceForward("))", 2, ')', '(', depth, index), 1);
  EXPECT_EQ(index, 1);
  depth = 0;
  EXPECT_EQ(FindBraceBackward("(x)", 2, '(', ')', depth, index), 1);
  EXPECT_EQ(index, 0);
}

TEST_F(BracesWordsTest, TheCurrentWordOrTheMarkedText) {
  char buffer[8];
  At(0, 1);
  EXPECT_EQ(doc.CurrentWordText(buffer, sizeof buffer, true), 1);
  EXPECT_STREQ(buffer, "int");
  EXPECT_EQ(doc.CurrentWordText(buffer, 3, false), 1);
  EXPECT_STREQ(buffer, "in");  // cut to the size
  At(0, 3);
  EXPECT_EQ(doc.CurrentWordText(buffer, sizeof buffer, false), 0);
  EXPECT_STREQ(buffer, "");
  // A mark on one line gives its text; over two lines nothing, whatever the cursor is on.
  doc.MarkRange({2, 1}, {6, 1});
  EXPECT_EQ(doc.CurrentWordText(buffer, sizeof buffer, true), 1);
  EXPECT_STREQ(buffer, "if (");
  doc.MarkRange({2, 0}, {1, 1});
  At(0, 1);
  EXPECT_EQ(doc.CurrentWordText(buffer, sizeof buffer, true), 0);
  EXPECT_STREQ(buffer, "");
}

TEST_F(BracesWordsTest, CopyWordPutsAColumnBlock) {
  At(5, 1);
  EXPECT_EQ(doc.CopyWord(), 1);
  EXPECT_EQ(clipboard.text, "end");
  EXPECT_EQ(clipboard.type, kColumnMark);
  clipboard.text = "kept";
  At(1, 0);
  EXPECT_EQ(doc.CopyWord(), 0);
  EXPECT_EQ(clipboard.text, "kept");
}

TEST_F(BracesWordsTest, LastWordStartForWrapping) {
  TextDocument d;
  Fill(d, {"one two three", "word", "a  b "});
  struct Case {
    int line, cursor, limit, result;
  };
  const Case cases[] = {
      {0, 13, 0, 4},  // everything after the first blank right of the limit
      {0, 13, 9, 8},  // a blank left of the limit ends the walk
      {0, 20, 9, 8},  // beyond the text: from its length
      {0, 8, 0, 4},   // after a blank: from the one before it
      {0, 8, 6, 7},   // that step lands at the limit: nothing searched
      {1, 4, 0, 3},   // no blank: where it started
      {2, 5, 3, 4},
  };
  for (const Case& c : cases) {
    d.GotoLine(c.line);
    d.CurrentLine().SetCursorOffset(c.cursor);
    EXPECT_EQ(d.LastWordStart(c.limit), c.result) << c.line << " " << c.cursor << " " << c.limit;
  }
}

TEST_F(BracesWordsTest, LineMatchesIgnoresCase) {
  RegexMatcher matcher(1);
  EXPECT_NE(doc.LineMatches(matcher, "INT F", 0), 0);
  EXPECT_EQ(doc.LineMatches(matcher, "while", 0), 0);
  matcher.SetCaseMode(1);
}

}  // namespace
