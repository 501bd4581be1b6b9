#include "tests/editor/document/text/DocumentFixture.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

using TextDocumentTest = DocumentTest;
using Lines = std::vector<std::string>;

TEST_F(TextDocumentTest, NewDocumentAndFileNames) {
  EXPECT_EQ(doc.LineCount(), 0);
  doc.InitEmpty();
  EXPECT_EQ(doc.LineCount(), 1);
  EXPECT_FALSE(doc.HasFileName());
  EXPECT_STREQ(doc.FileName(1), "bad.txt");
  EXPECT_EQ(doc.RealFilePath(), nullptr);
  doc.SetFileName("/home/me/src/main.c");
  EXPECT_STREQ(doc.RealFilePath(), "/home/me/src/main.c");
  EXPECT_TRUE(doc.HasFileName());
  EXPECT_STREQ(doc.FileName(0), "main.c");
  doc.SetFileName(nullptr);
  EXPECT_STREQ(doc.FileName(1), "bad.txt");
  EXPECT_FALSE(doc.HasFileName());
  EXPECT_EQ(doc.ChangedOnDisk(), 0);
}

TEST_F(TextDocumentTest, GotoPastTheEndNeedsALastLineWithText) {
  Fill({"a", "b"});
  EXPECT_EQ(doc.GotoLine(10), 1);
  EXPECT_EQ(doc.CursorLine(), 2);
  EXPECT_EQ(doc.LineDown(), 1);  // already as far as it goes
  EXPECT_EQ(doc.CursorLine(), 2);

  TextDocument empty_last(&clipboard);
  Fill(empty_last, {"a", ""});
  EXPECT_EQ(empty_last.GotoLine(10), 0);
  EXPECT_EQ(empty_last.CursorLine(), 0);
  EXPECT_EQ(empty_last.LineUp(), 0);
}

TEST_F(TextDocumentTest, LineMovesKeepTheDisplayColumn) {
  settings.tabSize = 4;
  Fill({"\tab", "abcdef"});
  Cur().SetCursorOffset(2);  // column 5
  doc.LineDown();
  EXPECT_EQ(Cur().CursorOffset(), 5);
  doc.LineUp();
  EXPECT_EQ(Cur().CursorOffset(), 2);
}

TEST_F(TextDocumentTest, EnterAtEachPlaceOfALine) {
  struct Case {
    Lines before;
    int line, offset;
    Lines after;
    int cursorLine;
  };
  const Case cases[] = {
      {{"abcd"}, 0, 2, {"ab", "cd"}, 1},            // inside: split
      {{"abcd"}, 0, 0, {"", "abcd"}, 1},            // at the start: empty line above
      {{"a", ""}, 1, 0, {"a", "", ""}, 1},          // empty last line: another one, same index
      {{"abcd"}, 0, 4, {"abcd", ""}, 1},            // end of the last line: exactly one new line
      {{"abcd", "x"}, 0, 7, {"abcd", "", "x"}, 1},  // past the end
  };
  for (const Case& c : cases) {
    TextDocument d(&clipboard);
    Fill(d, c.before);
    d.GotoLine(c.line);
    d.CurrentLine().SetCursorOffset(c.offset);
    d.NewLine(false);
    EXPECT_EQ(Texts(d), c.after) << c.before[0] << " at " << c.offset;
    EXPECT_EQ(d.CursorLine(), c.cursorLine) << c.before[0] << " at " << c.offset;
    EXPECT_EQ(d.CurrentLine().CursorOffset(), 0);
  }
}

TEST_F(TextDocumentTest, EnterInOverwriteModeOnlyMovesDown) {
  settings.insertMode = false;
  Fill({"abcd", "efgh"});
  Cur().SetCursorOffset(2);
  doc.NewLine(false);
  EXPECT_EQ(Texts(), (Lines{"abcd", "efgh"}));
  EXPECT_EQ(doc.CursorLine(), 1);
  doc.NewLine(true);
  EXPECT_EQ(Texts(), (Lines{"abcd", "", "efgh"}));
}

TEST_F(TextDocumentTest, Bookmarks) {
  Fill({"a", "b", "c"});
  EXPECT_EQ(doc.DropBookmark(10), 1);
  EXPECT_EQ(doc.GotoBookmark(-1), 1);
  EXPECT_EQ(doc.GotoBookmark(3), 2);
  doc.GotoLine(2);
  EXPECT_EQ(doc.DropBookmark(3), 0);
  doc.GotoStart();
  EXPECT_EQ(doc.GotoBookmark(3), 0);
  EXPECT_EQ(doc.CursorLine(), 2);
}

TEST_F(TextDocumentTest, TabStops) {
  settings.tabSize = 4;
  EXPECT_EQ(doc.NextTabStop(0), 4);
  EXPECT_EQ(doc.NextTabStop(5), 8);
  EXPECT_EQ(doc.PreviousTabStop(5), 0);
  EXPECT_EQ(doc.PreviousTabStop(9), 4);
  settings.tabSize = 0;  // a bad setting never divides by zero
  EXPECT_EQ(doc.NextTabStop(3), 4);
}

TEST_F(TextDocumentTest, EditTimeStaysWhileModified) {
  Fill({"a"});
  Cur().TypeChar('x', 1);
  const std::time_t first = doc.EditTime();
  doc.SetEditTime(first - 100);
  EXPECT_EQ(doc.EditTime(), first - 100);
  doc.ResetModified();
  EXPECT_GE(doc.EditTime(), first);
}

TEST_F(TextDocumentTest, ChangedOnDiskComparesTheModificationTime) {
  const auto path = std::filesystem::temp_directory_path() / "textstore-changed.txt";
  std::ofstream(path) << "x";
  doc.SetFileName(path.c_str());
  doc.StoreFileStatus();
  EXPECT_EQ(doc.ChangedOnDisk(), 0);
  std::filesystem::last_write_time(
      path, std::filesystem::last_write_time(path) + std::chrono::seconds(5));
  EXPECT_EQ(doc.ChangedOnDisk(), 1);
  EXPECT_EQ(doc.ChangedOnDisk(), 0);
  std::filesystem::remove(path);
}

TEST_F(TextDocumentTest, LayoutChangesAreReportedOnce) {
  Fill({"a"});
  doc.TakeLayoutChanged();
  doc.InsertEmptyLine();
  EXPECT_TRUE(doc.TakeLayoutChanged());
  EXPECT_TRUE(doc.TakeFullRepaint());
  EXPECT_FALSE(doc.TakeLayoutChanged());
  Cur().TypeText(std::string(100, 'x').c_str());  // longer than the longest line
  EXPECT_TRUE(doc.TakeLayoutChanged());
  EXPECT_EQ(doc.LongestLine(), 100);
}

TEST_F(TextDocumentTest, LookupCacheFollowsStructureChanges) {
  Fill({"a", "b", "c", "d"});
  EXPECT_STREQ(doc.LineAt(2).Text(), "c");
  // Same count afterwards, different line at index 2.
  auto removed = doc.Lines().RemoveLine(0);
  doc.Lines().InsertLine(std::make_unique<TextLine>("z", &doc), 3);
  EXPECT_STREQ(doc.LineAt(2).Text(), "d");
  EXPECT_TRUE(doc.IsSharedEmptyLine(doc.LineAt(4)));
  EXPECT_TRUE(doc.IsSharedEmptyLine(doc.LineAt(-1)));
}

TEST_F(TextDocumentTest, TypingACommentStartDeepensTheLinesDownToTheNextEnd) {
  Fill({"a /", "b", "c", "d */", "e"});
  Cur().CursorToEnd();
  for (int i = 1; i < 5; ++i) doc.LineAt(i).ClearRedraw();
  Cur().TypeChar('*', 1);
  const int expected[] = {0, 1, 1, 1, 0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(doc.LineAt(i).CommentDepth(), expected[i]) << i;
  EXPECT_TRUE(doc.LineAt(3).NeedsRedraw());
  EXPECT_FALSE(doc.LineAt(4).NeedsRedraw());
}

TEST_F(TextDocumentTest, DeletingALineThatOpensACommentLiftsTheLinesBelow) {
  Fill({"/* x", "/*", "b", "c */", "d"});
  ASSERT_EQ(doc.LineAt(2).CommentDepth(), 2);
  doc.DeleteLine(1);
  const int expected[] = {0, 1, 1, 0};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(doc.LineAt(i).CommentDepth(), expected[i]) << i;
}

TEST_F(TextDocumentTest, AddCommentDepthNeverGoesBelowZero) {
  Fill({"a", "b"});
  int depth = -1;
  doc.AddCommentDepth(1, depth, 2);
  EXPECT_EQ(depth, 2);
  doc.AddCommentDepth(1, depth, -5);
  EXPECT_EQ(depth, 0);
}

}  // namespace
