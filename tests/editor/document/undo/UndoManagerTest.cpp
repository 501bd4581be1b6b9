#include "tests/editor/document/text/DocumentFixture.h"

#include "editor/document/undo/MarkActions.h"
#include "editor/document/undo/MarkRemovalPolicy.h"
#include "editor/document/undo/WaitIndicator.h"

namespace {

using UndoTest = DocumentTest;
using Lines = std::vector<std::string>;

TEST_F(UndoTest, EachCommandUndoesAsOneGroup) {
  Fill({"abc"});
  for (char c : {'x', 'y', 'z'}) Command([&] { Cur().TypeChar(c, 1); });
  EXPECT_EQ(Texts(), Lines{"xyzabc"});
  for (int i = 0; i < 3; ++i) EXPECT_EQ(doc.GetUndoManager().Undo(), 1);
  EXPECT_EQ(Texts(), Lines{"abc"});
  EXPECT_EQ(Cur().CursorOffset(), 0);
  EXPECT_EQ(doc.GetUndoManager().Undo(), 0);
  EXPECT_EQ(doc.IsModified(), 0);
}

TEST_F(UndoTest, CursorMovesUndoWithTheEditsOfTheirCommand) {
  Fill({"abc", "def"});
  Command([&] {
    doc.LineDown();
    Cur().SetCursorOffset(2);
    Cur().TypeText("XY");
  });
  Command([&] { doc.GotoStart(); });
  EXPECT_EQ(Texts(), (Lines{"abc", "deXYf"}));
  doc.GetUndoManager().Undo();
  EXPECT_EQ(doc.CursorLine(), 1);
  EXPECT_EQ(Cur().CursorOffset(), 4);
  doc.GetUndoManager().Undo();
  EXPECT_EQ(Texts(), (Lines{"abc", "def"}));
  EXPECT_EQ(doc.CursorLine(), 0);
  EXPECT_EQ(Cur().CursorOffset(), 0);
}

TEST_F(UndoTest, RedoOfASplitReusesTheSameLine) {
  Fill({"abcdef"});
  Cur().SetCursorOffset(2);
  Command([&] { doc.SplitLine(); });
  TextLine* made = &doc.LineAt(1);
  EXPECT_EQ(Texts(), (Lines{"ab", "cdef"}));
  doc.GetUndoManager().Undo();
  EXPECT_EQ(Texts(), Lines{"abcdef"});
  doc.GetUndoManager().Redo();
  EXPECT_EQ(Texts(), (Lines{"ab", "cdef"}));
  EXPECT_EQ(&doc.LineAt(1), made);
}

TEST_F(UndoTest, NewEditsDropTheRedoHistory) {
  // Redoing the old group here would insert "old" into unrelated text.
  Fill({"line one", "line two"});
  Command([&] {
    doc.LineDown();
    Cur().TypeText("old");
  });
  doc.GetUndoManager().Undo();
  Command([&] { Cur().TypeText("new"); });
  EXPECT_EQ(doc.GetUndoManager().Redo(), 0);
  EXPECT_EQ(Texts(), (Lines{"newline one", "line two"}));
}

TEST_F(UndoTest, JoinUndoesAtTheJointWhereverTheCursorStood) {
  Fill({"abc", "def"});
  Cur().SetCursorOffset(1);
  Command([&] { doc.JoinNextLine(); });
  EXPECT_EQ(Texts(), Lines{"abcdef"});
  doc.GetUndoManager().Undo();
  EXPECT_EQ(Texts(), (Lines{"abc", "def"}));
  EXPECT_EQ(Cur().CursorOffset(), 1);
}

TEST_F(UndoTest, TypedNulEndsTheLineInOverwriteModeAndUndoBringsTheRestBack) {
  Fill({"ab /* cd", "x"});
  Cur().SetCursorOffset(1);
  Command([&] { Cur().TypeChar('\0', 1); });  // insert mode: refused, the cursor stays
  EXPECT_EQ(Cur().CursorOffset(), 1);
  settings.insertMode = false;
  Command([&] { Cur().TypeChar('\0', 1); });
  EXPECT_EQ(Texts(), (Lines{"a", "x"}));
  EXPECT_EQ(doc.LineAt(1).CommentDepth(), 0);
  doc.GetUndoManager().Undo();
  EXPECT_EQ(Texts(), (Lines{"ab /* cd", "x"}));
  EXPECT_EQ(doc.LineAt(1).CommentDepth(), 1);
  EXPECT_EQ(doc.IsModified(), 0);
  doc.GetUndoManager().Redo();
  EXPECT_EQ(Texts(), (Lines{"a", "x"}));
  EXPECT_EQ(doc.LineAt(1).CommentDepth(), 0);
}

TEST_F(UndoTest, DeletingTheLastLineKeepsACursorAfterItInRange) {
  Fill({"a", "b"});
  doc.GotoEnd();
  Command([&] { doc.DeleteLine(1); });
  EXPECT_EQ(doc.CursorLine(), 1);  // the position after the new last line
  Command([&] { Cur().TypeText("x"); });
  EXPECT_EQ(Texts(), (Lines{"a", "x"}));
  doc.GetUndoManager().Undo();
  doc.GetUndoManager().Undo();
  EXPECT_EQ(Texts(), (Lines{"a", "b"}));
  EXPECT_EQ(doc.CursorLine(), 2);
}

TEST_F(UndoTest, DeletedLineComesBackWhereItWas) {
  Fill({"a", "b", "c", "d"});
  Command([&] { doc.DeleteLine(2); });
  EXPECT_EQ(Texts(), (Lines{"a", "b", "d"}));
  doc.GetUndoManager().Undo();
  EXPECT_EQ(Texts(), (Lines{"a", "b", "c", "d"}));
}

TEST_F(UndoTest, ActionsOnMissingLinesAreRefusedAndNotRecorded) {
  Fill({"a", "b"});
  EXPECT_EQ(doc.DeleteLine(5), 0);
  EXPECT_EQ(doc.DeleteLine(-1), 0);
  doc.GotoLine(1);
  Cur().CursorToEnd();
  doc.GetUndoManager().Clear();
  EXPECT_EQ(doc.JoinNextLine(), 0);
  Cur().DeleteChars(1);  // at the end of the last line: a join, refused
  EXPECT_EQ(Texts(), (Lines{"a", "b"}));
  EXPECT_EQ(doc.IsModified(), 0);
  EXPECT_TRUE(doc.GetUndoManager().IsUndoEmpty());
}

TEST_F(UndoTest, TypingAfterTheLastLineAppendsALineThatUndoRemoves) {
  Fill({"abc"});
  ASSERT_EQ(doc.GotoLine(1), 1);
  ASSERT_TRUE(doc.IsSharedEmptyLine(Cur()));
  Command([&] { Cur().TypeText("xy"); });
  EXPECT_EQ(Texts(), (Lines{"abc", "xy"}));
  EXPECT_STREQ(doc.SharedEmptyLine().Text(), "");
  EXPECT_EQ(doc.LineAt(5).Length(), 0);
  doc.GetUndoManager().Undo();
  EXPECT_EQ(Texts(), Lines{"abc"});
  EXPECT_EQ(doc.IsModified(), 0);
}

TEST_F(UndoTest, ClearingTheHistoryDeletesTheLinesItHolds) {
  // The sanitizer build reports a leak or a double free here.
  Fill({"a", "b", "c"});
  Command([&] { doc.DeleteLine(0); });
  Command([&] { doc.SplitLine(); });
  Command([&] { doc.InsertLine(std::make_unique<TextLine>("new", &doc)); });
  doc.GetUndoManager().Undo();  // the inserted line is held by the redo stack
  EXPECT_EQ(doc.FlushUndo(), 1);
  EXPECT_EQ(doc.GetUndoManager().Group(), 0u);
  EXPECT_EQ(Texts(), (Lines{"", "b", "c"}));
  Command([&] { doc.DeleteLine(1); });  // left in the history for the destructor
}

class CountingWait : public WaitIndicator {
 public:
  void Begin() override { ++begun; }
  void End() override { ++ended; }
  int begun = 0, ended = 0;
};

TEST_F(UndoTest, LongGroupsShowTheWaitCursor) {
  CountingWait wait;
  InstallWaitIndicator(&wait);
  Fill({""});
  Command([&] { Cur().TypeText(std::string(25, 'x').c_str()); });  // 50 actions
  doc.GetUndoManager().Undo();
  EXPECT_EQ(wait.begun, 0);
  Command([&] { Cur().TypeText(std::string(30, 'x').c_str()); });  // 60 actions
  doc.GetUndoManager().Undo();
  EXPECT_EQ(wait.begun, 1);
  EXPECT_EQ(wait.ended, 1);
  InstallWaitIndicator(nullptr);
}

TEST_F(UndoTest, ShiftKeyMarkGoesWithACursorMoveAndComesBackWithItsUndo) {
  Fill({"abcdef"});
  Command([&] {
    doc.SetMarkType(kCuaMark);
    doc.BeginMark();
    Cur().SetCursorOffset(3);
  });
  EXPECT_TRUE(doc.HasCuaMark());
  Command([&] { doc.EndMark(); });
  Command([&] { Cur().SetCursorOffset(5); });
  EXPECT_FALSE(doc.HasMark());
  doc.SetMarkEdit(true);
  doc.GetUndoManager().Undo();
  doc.SetMarkEdit(false);
  EXPECT_TRUE(doc.HasCuaMark());
  EXPECT_EQ(Cur().CursorOffset(), 3);
}

class RemoveOnKeyPress : public MarkRemovalPolicy {
 public:
  bool KeyPressRemovesMark() const override { return remove; }
  bool remove = false;
};

TEST_F(UndoTest, KeymapFlagDecidesWhetherOtherMarksSurviveMoves) {
  RemoveOnKeyPress policy;
  InstallMarkRemovalPolicy(&policy);
  Fill({"a", "b", "c"});
  doc.SetMarkType(kLineMark);
  doc.BeginMark();
  doc.EndMark();
  doc.LineDown();
  EXPECT_TRUE(doc.HasMark());
  policy.remove = true;
  doc.LineDown();
  EXPECT_FALSE(doc.HasMark());
  InstallMarkRemovalPolicy(nullptr);
}

TEST_F(UndoTest, MarkFollowingTheCursorStretchesWithIt) {
  Fill({"abc", "def", "ghi"});
  doc.SetMarkType(kStreamMark);
  doc.BeginMark();
  doc.LineDown();
  Cur().SetCursorOffset(2);
  EXPECT_EQ(doc.MarkEnd(), (TextPosition{2, 1}));
  doc.EndMark();
  int first = 0, last = 0;
  doc.MarkedLines(first, last);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, 1);
  doc.ClearMark();
  EXPECT_FALSE(doc.HasMark());
  doc.MarkedLines(first, last);
  EXPECT_EQ(first, TextDocument::kNoMarkedLine);
}

TEST_F(UndoTest, EndingAMarkOnItsAnchorClearsTheTypeOnRedoToo) {
  Fill({"abc"});
  Command([&] {
    doc.SetMarkType(kStreamMark);
    doc.BeginMark();
  });
  Command([&] { doc.EndMark(); });
  EXPECT_EQ(doc.MarkType(), kNoMark);
  doc.GetUndoManager().Undo();
  EXPECT_EQ(doc.MarkType(), kStreamMark);
  EXPECT_TRUE(doc.MarkFollowsCursor());
  doc.GetUndoManager().Redo();
  EXPECT_EQ(doc.MarkType(), kNoMark);  // else starting a stream mark would do nothing
}

TEST_F(UndoTest, MarkActionsUndoAndRedoExactly) {
  Fill({"abcdef", "ghijkl", "mnopqr"});
  doc.SetMarkType(kStreamMark);
  doc.BeginMarkAt({1, 0});
  doc.EndMarkAt({3, 1});
  struct State {
    TextPosition start, end;
    int type;
    bool follows;
    bool operator==(const State&) const = default;
  };
  auto state = [&] {
    return State{doc.MarkStart(), doc.MarkEnd(), doc.MarkType(), doc.MarkFollowsCursor()};
  };
  const State before = state();
  Command([&] {
    doc.ContinueMark(kColumnMark);
    UndoAction::Run(std::make_unique<UndoShiftMarks>(doc, 2, 1));
  });
  const State after = state();
  EXPECT_EQ(after, (State{{3, 1}, {5, 2}, kColumnMark, true}));
  TextPosition corner1, corner2;
  doc.MarkBlock(corner1, corner2);
  EXPECT_EQ(corner1, (TextPosition{3, 1}));
  EXPECT_EQ(corner2, (TextPosition{5, 2}));
  doc.GetUndoManager().Undo();
  EXPECT_EQ(state(), before);
  doc.GetUndoManager().Redo();
  EXPECT_EQ(state(), after);
}

}  // namespace
