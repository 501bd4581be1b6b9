#include "editor/document/search/SearchEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/document/helpers/IniFile.h"
#include "tests/editor/document/text/DocumentFixture.h"
#include "tests/platform/win/TempFolder.h"

namespace {

class FakePane : public SearchPane {
 public:
  explicit FakePane(TextDocument* document) : document_(document) {}
  bool IsWindowAlive() const override { return alive; }
  TextDocument* Document() override { return document_; }
  void Refresh(int how) override { refreshes.push_back(how); }

  bool alive = true;
  std::vector<int> refreshes;

 private:
  TextDocument* document_;
};

class FakeWindow : public SearchWindow {
 public:
  int WindowKind() const override { return kind; }
  SearchPane* Pane() override { return pane; }
  void ClearPane() override { pane = nullptr; }

  int kind = kDocumentWindowKind;
  SearchPane* pane = nullptr;
};

class FakeFrame : public SearchFrame {
 public:
  void ScrollTextIntoView(int column, int line, int width) override {
    scrolls.push_back({column, line, width});
  }
  std::vector<std::vector<int>> scrolls;
};

class SearchEngineTest : public DocumentTest {
 protected:
  SearchEngineTest() {
    window.pane = &pane;
    engine.Attach(&window);
  }

  // A document of just these lines, cursor at the start, no mark.
  void Setup(const std::vector<std::string>& lines, const char* find) {
    doc.ClearMark();
    doc.PlaceCursorLine(0);
    doc.Lines().Clear();
    Fill(lines);
    Cur().PlaceCursor(0);
    engine.SetFindText(find, 0);
  }
  void Cursor(int line, int offset) {
    doc.GotoLine(line);
    doc.CurrentLineForEdit().SetCursorOffset(offset);
  }
  // Line and offset of the cursor after a successful search, or -1 -1.
  std::pair<int, int> Next() {
    if (!engine.FindNext(1)) return {-1, -1};
    return {doc.CursorLine(), doc.CurrentLine().CursorOffset()};
  }

  FakePane pane{&doc};
  FakeWindow window;
  FakeFrame frame;
  SearchEngine engine{&frame, nullptr};
};

TEST(SearchTextTest, EscapesOfFindTextAndReplacement) {
  EXPECT_EQ(ConvertFindEscapes("a\\tb"), "a\tb");
  EXPECT_EQ(ConvertFindEscapes("\\\\"), "\\");
  EXPECT_EQ(ConvertFindEscapes("\\(x\\"), "\\(x\\");
  const struct {
    const char* typed;
    const char* match;
    const char* filled;
  } cases[] = {{"<\\>", "xyz", "<xyz>"},          {"[\\]", "m", "[m]"},     {"\\x", "m", "mx"},
               {"100%s", "m", "100%s"},           {"\\t\\\\", "m", "\t\\"}, {"\\", "m", "m"},
               {"a\\b\\c\\d\\e", "1", "a1b1c1de"}};
  for (const auto& c : cases)
    EXPECT_EQ(ReplacementTemplate::Convert(c.typed).Fill(c.match), c.filled) << c.typed;
  // The filled text grows with long matches instead of being cut.
  EXPECT_EQ(ReplacementTemplate::Convert("\\x\\y\\").Fill(std::string(80, 'm')).size(), 2u + 240u);
  EXPECT_FALSE(ReplacementTemplate::Convert("a\\\\b").HasSlots());
}

TEST_F(SearchEngineTest, LiteralAndWholeWordInOneLine) {
  const char* delimiters = ",;()";
  const struct {
    const char* text;
    const char* find;
    int caseCheck, wholeWord;
    int found, offset;
  } cases[] = {
      {"foobar foo", "foo", 1, 1, 0, 0},  // only the first occurrence is tried
      {"(foo)", "foo", 1, 1, 0, 0},       // a delimiter before does not count
      {"foo) x", "foo", 1, 1, 1, 0},     {"a foo\tb", "foo", 1, 1, 1, 2},
      {"xABCx", "abc", 0, 0, 1, 1},      {"xABCx", "abc", 1, 0, 0, 0},
      {"a\tb", "a\tb", 1, 0, 1, 0},      {"anything", "", 1, 0, 0, 0},
  };
  for (const auto& c : cases) {
    engine.SetCaseSensitive(c.caseCheck);
    engine.SetWholeWord(c.wholeWord);
    EXPECT_EQ(engine.FindInLine(c.text, c.find, delimiters) != 0, c.found != 0)
        << c.text << " / " << c.find;
    if (c.found) {
      EXPECT_EQ(engine.MatchOffset(), static_cast<std::uint32_t>(c.offset)) << c.text;
    }
  }
  engine.SetRegex(1);
  engine.SetCaseSensitive(0);
  ASSERT_NE(engine.FindInLine("x WHILE(", "wh[a-z]+", delimiters), 0);
  EXPECT_EQ(engine.MatchOffset(), 2u);
  EXPECT_EQ(engine.MatchLength(), 5u);
}

TEST_F(SearchEngineTest, TabEscapeSearchesInBothModes) {
  Setup({"x\\y", "a\tb"}, "a\\tb");
  EXPECT_EQ(Next(), std::make_pair(1, 0));
  engine.SetRegex(1);
  Cursor(0, 0);
  EXPECT_EQ(Next(), std::make_pair(1, 0));
  engine.SetRegex(0);
  engine.SetFindText("\\\\", 0);
  Cursor(0, 0);
  EXPECT_EQ(Next(), std::make_pair(0, 1));
}

TEST_F(SearchEngineTest, FoundMatchIsMarkedScrolledAndRefreshed) {
  Setup({"one", "\tab xyz"}, "xyz");
  ASSERT_EQ(engine.FindNext(7), 1);
  EXPECT_TRUE(engine.MatchPending());
  EXPECT_EQ(doc.MarkType(), kColumnMark);
  // The tab expands to 4 columns: the match spans columns 7 to 10.
  EXPECT_EQ(doc.MarkStart(), (TextPosition{7, 1}));
  EXPECT_EQ(doc.MarkEnd(), (TextPosition{10, 1}));
  EXPECT_EQ(frame.scrolls, (std::vector<std::vector<int>>{{7, 1, 3}}));
  EXPECT_EQ(pane.refreshes, std::vector<int>{7});
  EXPECT_EQ(engine.FindNext(1), 0);  // nothing further: pending stays
  EXPECT_TRUE(engine.MatchPending());
}

TEST_F(SearchEngineTest, OverlappingMatchesAndLineEnds) {
  Setup({"aaa"}, "aa");
  engine.SetRegex(1);
  engine.SetFindText("a+a", 0);
  EXPECT_EQ(Next(), std::make_pair(0, 0));
  engine.SetFindText("aa", 0);
  Cursor(0, 0);
  EXPECT_EQ(Next(), std::make_pair(0, 0));
  EXPECT_EQ(Next(), std::make_pair(0, 1));

  Setup({"first", "second", "third"}, "$");
  Cursor(0, 0);
  EXPECT_EQ(Next(), std::make_pair(0, 5));
  EXPECT_EQ(Next(), std::make_pair(1, 6));
  EXPECT_EQ(doc.MarkEnd().column - doc.MarkStart().column, 1);  // an empty match, one column wide
  // A match at its line's end sends the next search to the next line, also when
  // the cursor has moved off the match since.
  Cursor(1, 2);
  EXPECT_EQ(Next(), std::make_pair(2, 5));
}

TEST_F(SearchEngineTest, AnchoredPatternsStartOnTheNextLine) {
  Setup({"end", "x end y", "end", "end"}, "^end$");
  engine.SetRegex(1);
  Cursor(1, 3);
  EXPECT_EQ(Next(), std::make_pair(2, 0));
  engine.forward = 0;
  Cursor(1, 3);
  EXPECT_EQ(Next(), std::make_pair(0, 0));
  engine.SetFindText("^", 0);
  Cursor(0, 2);
  EXPECT_EQ(Next(), std::make_pair(-1, -1));  // nothing above the first line
}

TEST_F(SearchEngineTest, UpFindsTheMatchBehindTheCursorFirst) {
  Setup({"foo", "ab foo cd foo"}, "foo");
  engine.forward = 0;
  Cursor(1, 1);
  EXPECT_EQ(Next(), std::make_pair(1, 3));
  EXPECT_EQ(Next(), std::make_pair(1, 10));
  EXPECT_EQ(Next(), std::make_pair(0, 0));
  EXPECT_EQ(Next(), std::make_pair(-1, -1));
}

TEST_F(SearchEngineTest, ReplaceAllInsertsAndReturnsTheCursor) {
  Setup({"aaa", "xa"}, "a");
  engine.SetReplaceText("aa");
  engine.SetReplaceAll(1);
  Cursor(0, 0);
  EXPECT_EQ(engine.ReplaceFound(3), 4);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"aaaaaa", "xaa"}));
  EXPECT_EQ(doc.CursorLine(), 0);
  EXPECT_EQ(Cur().CursorOffset(), 0);
  EXPECT_EQ(pane.refreshes.back(), 3);
  EXPECT_FALSE(engine.MatchPending());
}

TEST_F(SearchEngineTest, OverwriteModeStillInserts) {
  settings.insertMode = false;
  Setup({"abc def"}, "abc");
  engine.SetReplaceText("<\\>");
  ASSERT_EQ(engine.FindNext(0), 1);
  EXPECT_EQ(engine.ReplaceFound(0), 1);
  EXPECT_EQ(Texts(), std::vector<std::string>{"<abc> def"});
}

TEST_F(SearchEngineTest, EmptyMatchesReplaceNothingAndReplaceAllEnds) {
  Setup({"ab", "c"}, "x*");
  engine.SetRegex(1);
  engine.SetReplaceText("-");
  engine.SetReplaceAll(1);
  EXPECT_EQ(engine.ReplaceFound(0), 5);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"-a-b-", "-c-"}));
  Setup({"ab", "", "c"}, "^");
  EXPECT_EQ(engine.ReplaceFound(0), 3);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"-ab", "-", "-c"}));

  Setup({"ab"}, "$");
  engine.SetReplaceText(";");
  engine.SetReplaceAll(0);
  ASSERT_EQ(engine.FindNext(0), 1);
  EXPECT_EQ(engine.ReplaceFound(0), 1);
  EXPECT_EQ(Texts().front(), "ab;");
}

TEST_F(SearchEngineTest, SlotsTakeTheWholeMatch) {
  const std::string longWord(100, 'w');
  Setup({"<" + longWord + ">"}, "w+");
  engine.SetRegex(1);
  engine.SetReplaceText("[\\]");
  EXPECT_EQ(engine.ReplaceFound(0), 1);
  EXPECT_EQ(Texts().front(), "<[" + longWord + "]>");
}

TEST_F(SearchEngineTest, PendingMatchIsReplacedOnlyWhereTheCursorStands) {
  Setup({"foo bar foo"}, "foo");
  engine.SetReplaceText("X");
  ASSERT_EQ(engine.FindNext(0), 1);
  Cursor(0, 5);  // moved away: the next match is searched from here
  EXPECT_EQ(engine.ReplaceFound(0), 1);
  EXPECT_EQ(Texts().front(), "foo bar X");
}

// A match found in one document and still pending when another is attached
// (or after its text changed) must not delete what stands at that place now.
TEST_F(SearchEngineTest, PendingMatchIsReplacedOnlyWhereItsTextStillStands) {
  Setup({"foo bar"}, "foo");
  engine.SetReplaceText("X");
  ASSERT_EQ(engine.FindNext(0), 1);
  TextDocument other{&clipboard};
  Fill(other, {"keep bar"});
  FakePane otherPane{&other};
  FakeWindow otherWindow;
  otherWindow.pane = &otherPane;
  ASSERT_EQ(engine.Attach(&otherWindow), 1);
  EXPECT_EQ(engine.ReplaceFound(0), 0);
  EXPECT_EQ(Texts(other), std::vector<std::string>{"keep bar"});

  ASSERT_EQ(engine.Attach(&window), 1);
  Command([&] { Cur().OverwriteChar('g', 1); });
  Cursor(0, 0);
  EXPECT_EQ(engine.ReplaceFound(0), 0);
  EXPECT_EQ(Texts(), std::vector<std::string>{"goo bar"});
}

TEST_F(SearchEngineTest, AttachAndDeadPanes) {
  FakeWindow other;
  other.kind = 670;
  EXPECT_EQ(engine.Attach(&other), 0);
  EXPECT_EQ(engine.FindNext(0), 0);
  EXPECT_EQ(engine.Attach(nullptr), 0);
  Setup({"foo"}, "foo");
  pane.alive = false;
  EXPECT_EQ(engine.Attach(&window), 1);
  EXPECT_EQ(window.pane, nullptr);
  EXPECT_EQ(engine.FindNext(0), 0);
  window.pane = &pane;
  pane.alive = true;
  EXPECT_EQ(engine.Attach(&window), 1);
  pane.alive = false;  // the window went away after attaching
  EXPECT_EQ(engine.ReplaceFound(0), 0);
}

TEST_F(SearchEngineTest, SettingsPendingAndCancel) {
  engine.SetFindText("abc", 1);
  EXPECT_TRUE(engine.MatchPending());
  engine.SetFindText("abc", 0);  // the same text leaves pending alone
  EXPECT_TRUE(engine.MatchPending());
  engine.SetFindText(std::string(100, 'f').c_str(), 0);
  EXPECT_FALSE(engine.MatchPending());
  EXPECT_EQ(std::string(engine.FindText()).size(), 80u);
  EXPECT_EQ(engine.SetFindText(nullptr, 1), 0);
  EXPECT_EQ(engine.SetReplaceText(nullptr), 0);

  engine.SetReplaceText("<\\>");
  engine.SaveSettings();
  engine.SetReplaceText("plain");
  engine.SetCaseSensitive(1);
  EXPECT_EQ(engine.ReplacementOutput(), "plain");
  engine.RestoreSettings();
  EXPECT_STREQ(engine.ReplaceText(), "<\\>");
  EXPECT_EQ(engine.ReplacementOutput(), "");  // slots again
  EXPECT_EQ(engine.IsCaseSensitive(), 0);
}

TEST(SearchEngineIniTest, ReadsAndWritesSearching) {
  TempFolder temp;
  IniFile ini(temp.File("vexa32.INI"));
  ini.WriteString("Searching", "FindText", "needle");
  ini.WriteString("Searching", "CaseCheck", "1");
  {
    SearchEngine engine(nullptr, &ini);
    EXPECT_STREQ(engine.FindText(), "needle");
    EXPECT_EQ(engine.IsCaseSensitive(), 1);
    EXPECT_EQ(engine.forward, 1);
    EXPECT_EQ(engine.IsRegex(), 0);
    engine.SetRegex(1);
    engine.SetReplaceText("pin");
  }
  EXPECT_EQ(ini.ReadString("Searching", "RegExpress", ""), "1");
  EXPECT_EQ(ini.ReadString("Searching", "Forward", ""), "1");
  EXPECT_EQ(ini.ReadString("Searching", "WholeWord", ""), "0");
  EXPECT_EQ(ini.ReadString("Searching", "ReplaceText", ""), "pin");
}

}  // namespace
