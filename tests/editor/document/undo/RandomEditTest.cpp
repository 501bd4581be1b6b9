// Random edit sequences: the comment depths always equal a full rescan and
// every cursor column matches its offset, Undo of everything gives back the
// original text and cursor, and Redo of everything gives back the edited text.
#include "tests/editor/document/text/DocumentFixture.h"
#include "tests/editor/document/text/RandomEditHelpers.h"

#include <random>

namespace {

class RandomEditTest : public DocumentTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  Snapshot Take() { return {Texts(), doc.CursorLine(), doc.CurrentLine().CursorOffset()}; }

  std::string RandomText(int maxLength) {
    static const char alphabet[] = "ab/* \t";
    std::string text;
    const int n = Pick(maxLength + 1);
    for (int i = 0; i < n; ++i) text += alphabet[Pick(sizeof alphabet - 1)];
    return text;
  }

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

  void RandomCommand() {
    TextLine& line = doc.CurrentLine();
    switch (Pick(17)) {
      case 0:
      case 1:
        line.TypeText(RandomText(3).c_str());
        break;
      case 2:
        settings.insertMode = false;
        line.TypeText(RandomText(2).c_str());
        settings.insertMode = true;
        break;
      case 3:
        line.Backspace(1 + Pick(2));
        break;
      case 4:
        line.DeleteChars(1 + Pick(2));
        break;
      case 5:
        doc.NewLine(Pick(2));
        break;
      case 6:
        Pick(2) ? doc.LineUp() : doc.LineDown();
        break;
      case 7:
        line.SetCursorOffset(Pick(line.Length() + 4));
        break;
      case 8:
        if (doc.CursorLine() < doc.StoredLineCount()) doc.DeleteLine(doc.CursorLine());
        break;
      case 9:
        doc.JoinNextLine();
        break;
      case 10:
        doc.SplitLine();
        break;
      case 11:
        doc.InsertLine(std::make_unique<TextLine>(RandomText(6).c_str(), &doc));
        break;
      case 12:
        doc.GotoLine(Pick(doc.LineCount() + 2));
        break;
      case 13:
        doc.InsertEmptyLine();
        break;
      case 14:
        if (Pick(2)) {
          doc.SetMarkType(Pick(2) ? kCuaMark : kStreamMark);
          doc.BeginMark();
        } else {
          doc.EndMark();
        }
        break;
      case 15:
        Pick(2) ? line.DeleteToEnd() : line.DeleteToStart();
        break;
      case 16:
        line.ToggleCase(Pick(4), Pick(4));
        break;
    }
  }

  void ExpectDepthsRescanned(int step) {
    const std::vector<int> expected = RescannedDepths(Texts());
    for (int i = 0; i < doc.StoredLineCount(); ++i)
      ASSERT_EQ(doc.LineAt(i).CommentDepth(), expected[i])
          << "line " << i << " after step " << step;
  }

  // A line's stored cursor column is always the column of its cursor offset.
  void ExpectCursorColumnsMatch(int step) {
    for (int i = 0; i <= doc.StoredLineCount(); ++i) {
      const TextLine& line = doc.LineAt(i);
      ASSERT_EQ(line.CursorColumn(), line.OffsetToColumn(line.CursorOffset()))
          << "line " << i << " after step " << step;
    }
  }

  std::mt19937 random{GetParam()};
};

TEST_P(RandomEditTest, UndoAllRestoresAndRedoAllReplays) {
  RemoveOnKeyPress policy;
  if (GetParam() % 2) InstallMarkRemovalPolicy(&policy);
  settings.useTabs = GetParam() % 3 == 0;
  settings.tabSize = 1 + static_cast<int>(GetParam() % 8);
  Fill({"int a; /* one", "two */ b", "", "\tc /* d */ e", "/* f", "g", "h */"});
  const Snapshot original = Take();

  for (int step = 0; step < 300; ++step) {
    if (Pick(10) == 0) {
      doc.SetMarkEdit(true);
      doc.GetUndoManager().Undo();
      doc.SetMarkEdit(false);
    } else {
      Command([&] { RandomCommand(); });
    }
    ExpectDepthsRescanned(step);
    ExpectCursorColumnsMatch(step);
    if (HasFatalFailure()) break;
  }
  const Snapshot edited = Take();

  doc.SetMarkEdit(true);
  int groups = 0;
  for (; doc.GetUndoManager().Undo(); ++groups) {
    ExpectDepthsRescanned(-1);
    ExpectCursorColumnsMatch(-1);
  }
  EXPECT_EQ(Take(), original);
  EXPECT_EQ(doc.IsModified(), 0);
  // Groups undone during the run and never overwritten stay redoable; redo
  // only what the final undo took back.
  for (int i = 0; i < groups; ++i) {
    ASSERT_EQ(doc.GetUndoManager().Redo(), 1);
    ExpectDepthsRescanned(-2);
  }
  EXPECT_EQ(Take(), edited);
  doc.SetMarkEdit(false);
  InstallMarkRemovalPolicy(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEditTest, ::testing::Range(1u, 41u));

}  // namespace
