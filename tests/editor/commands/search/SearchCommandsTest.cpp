/*
 * Runs the search, replace, function, brace and bookmark commands by id and checks the cursor, the
 * return code and the status line. The fixture swaps in SearchingFrame, which hands the commands a
 * real SearchEngine, a search host on the test's document and an output window that records its
 * lines. Find text, options and the function pattern stay set from one command to the next, so the
 * order of steps within a test matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/commands/search/SearchCommands.h"
#include "editor/document/regex/RegexMatcher.h"
#include "editor/document/search/SearchEngine.h"
#include "editor/view/keymaps/CommandIds.h"
#include "platform/win/backend/NullBackend.h"
#include "platform/win/input/VirtualKeys.h"
#include "tests/editor/commands/handlers/HandlerFixture.h"

namespace {

// Keeps the listed lines and the show command instead of displaying them.
class ListingWindow : public FakeOutputWindow {
 public:
  bool AddOutputLine(const char* text) override {
    lines.emplace_back(text);
    return true;
  }
  void ShowAndFocus(int showCommand) override { shownWith = showCommand; }
  std::vector<std::string> lines;
  int shownWith = -1;
};

class SearchingFrame : public FakeFrame {
 public:
  SearchEngine* Searcher() override { return engine; }
  SearchWindow* SearchHostOf(ContextPane*) override { return &host; }
  ContextOutputWindow* StandardOutput(ContextPane*) override {
    // Counted so that a test can tell that no output window was asked for.
    ++outputRequests;
    return &output;
  }
  SearchEngine* engine = nullptr;
  FakeSearchHost host;
  ListingWindow output;
  int outputRequests = 0;
};

class Search : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    // The swapped frame uses the fixture frame's window, so both stand for the same one.
    searching_.window = frame_.window;
    searching_.engine = &engine_;
    searching_.host.document = &doc_;
    context_->frame = &searching_;
    context_->SelectPane(&pane_);
  }
  void TearDown() override {
    // The fixture's own frame goes back before its teardown runs.
    context_->frame = &frame_;
    HandlerTest::TearDown();
  }
  // The status bar is the fixture frame's; only the searches are the searching frame's.
  SearchingFrame searching_;
  FakeSearchFrame searchFrame_;
  // Takes the address of searchFrame_, which is declared first and so is built first and destroyed
  // last.
  SearchEngine engine_{&searchFrame_, nullptr};
};

// One matching pattern is enough; they are tried in turn until the first hit.
bool IsFunction(const char* line) {
  RegexMatcher matcher(1);
  for (const char* pattern : BuiltInFunctionPatterns()) {
    matcher.SetCaseMode(0);
    if (matcher.Find(line, pattern) != 0) return true;
  }
  return false;
}

}  // namespace

// A closing semicolon makes the line a declaration, and a leading blank also rules it out.
TEST(FunctionPatterns, DefinitionsAndOtherLines) {
  EXPECT_TRUE(IsFunction("int main(void)"));
  EXPECT_TRUE(IsFunction("Foo::Bar(int x)"));
  EXPECT_TRUE(IsFunction("static const char *Name(int a, int b)"));
  EXPECT_FALSE(IsFunction("int main(void);"));
  EXPECT_FALSE(IsFunction(" int main(void)"));
  EXPECT_FALSE(IsFunction("x = y;"));
}

TEST_F(Search, NextAndPreviousWithTheirMessages) {
  engine_.SetFindText("beta", 0);
  Load("alpha\nbeta gamma\nbeta\n", 0, 0);
  EXPECT_EQ(Run(cmd::SearchNext), 1);
  EXPECT_EQ(Cursor().first, 1);
  EXPECT_EQ(Status(), "Search completed.");
  doc_.GotoLine(2);
  // Offset 4 is behind the last "beta", so nothing is left to find further down.
  doc_.CurrentLine().SetCursorOffset(4);
  Run(cmd::SearchNext);
  EXPECT_EQ(Status(), "Reached the end of document and the search string 'beta' was not found.");
  doc_.GotoLine(0);
  Run(cmd::SearchPrevious);
  EXPECT_EQ(Status(), "Reached the start of document and the search string 'beta' was not found.");

  engine_.SetReplaceText("B");
  Load("alpha\nbeta beta\n", 0, 0);
  Run(cmd::ReplaceNext);
  // One run replaces one match; the second "beta" on the line stays.
  EXPECT_EQ(Text(), "alpha\nB beta\n");
  doc_.SetReadOnly(true);
  EXPECT_EQ(Run(cmd::ReplaceNext), 0);
  doc_.SetReadOnly(false);

  // Without a pane the command still returns 1.
  context_->SelectPane(nullptr);
  EXPECT_EQ(Run(cmd::SearchNext), 1);
}

TEST_F(Search, OptionCommands) {
  Load("x\n", 0, 0);
  // Each toggle starts from the state the row before it left, so the rows must keep their order.
  // They end with case sensitivity off and the direction down, as checked after the loop.
  struct Case {
    int id;
    const char* status;
  } cases[] = {
      {cmd::SearchCaseSet, "The search case sensitivity is 'On'"},
      {cmd::SearchCaseToggle, "The search case sensitivity is 'Off'"},
      {cmd::SearchWordToggle, "Search for 'whole' word match only"},
      {cmd::SearchWordReset, "Search for 'whole' or 'partial' word match"},
      {cmd::SearchDirectionReset, "The search direction is 'Up'"},
      {cmd::SearchDirectionToggle, "The search direction is 'Down'"},
      {cmd::SearchRegexpSet, "The search regular expression is 'On'"},
      {cmd::SearchRegexpToggle, "The search regular expression is 'Off'"},
      {cmd::SearchForwardCount, "Not yet implemented!"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.id), 1) << c.id;
    EXPECT_EQ(Status(), c.status) << c.id;
  }
  EXPECT_EQ(engine_.IsCaseSensitive(), 0);
  EXPECT_EQ(engine_.forward, 1);
}

TEST_F(Search, FunctionSearches) {
  Load("int first(void)\n{\n}\n\nchar *second(int a)\n{\n}\n", 0, 0);
  EXPECT_EQ(Run(cmd::FunctionFindNext), 1);
  EXPECT_EQ(Cursor().first, 0);
  EXPECT_EQ(Status(), " 00001: int first(void)");
  EXPECT_EQ(Run(cmd::FunctionFindNext), 1);  // steps past the one just found
  EXPECT_EQ(Cursor().first, 4);
  EXPECT_EQ(Run(cmd::FunctionFindNext), 0);
  EXPECT_EQ(Status(), "No functions where located!");
  doc_.GotoLine(3);
  EXPECT_EQ(Run(cmd::FunctionFindPrevious), 1);
  EXPECT_EQ(Cursor().first, 0);

  EXPECT_EQ(Run(cmd::FunctionFindAll), 1);
  EXPECT_EQ(searching_.output.lines,
            (std::vector<std::string>{" 00001: int first(void)", " 00005: char *second(int a)"}));
  EXPECT_EQ(searching_.output.shownWith, 3);

  Load("x = 1;\ny = 2;\n", 0, 0);
  // Returns 1 even when nothing is found, unlike FunctionFindNext, which returns 0.
  EXPECT_EQ(Run(cmd::FunctionFindAll), 1);
  EXPECT_EQ(Status(), "No functions where located!");
  // Still the one request from the listing above: an empty result does not ask for the window.
  EXPECT_EQ(searching_.outputRequests, 1);

  options_->functionPattern = "^x";
  Load("int f(void)\nx = 1;\n", 0, 0);
  Run(cmd::FunctionFindNext);
  EXPECT_EQ(Cursor().first, 1);
  // Left in place, "^x" would match the "x;" lines below and end the scan at once.
  options_->functionPattern.clear();

  std::string many;
  // Fifty lines without a function give the scan time to notice Escape before it reaches the one
  // at the end.
  for (int i = 0; i < 50; ++i) many += "x;\n";
  Load(many + "int late(void)\n", 1, 0);
  win::TheNullBackend().SetKeyDown(win::VK_ESCAPE, true);
  EXPECT_EQ(Run(cmd::FunctionFindNext), 0);
  EXPECT_EQ(Status(), "The function scanning was cancelled by the user!");
  // The null backend is shared, so a key left down would cancel scans in later tests.
  win::TheNullBackend().SetKeyDown(win::VK_ESCAPE, false);
}

TEST_F(Search, BracesAndBookmarks) {
  // In "f (a, b) (" the pair stands at 2 and 7. Code 1 means found, 3 a brace that faces the wrong
  // way and 4 no brace at all; the cursor moves only for 1.
  struct Case {
    int id;
    int offset;
    int result;
    int afterOffset;
    const char* status;
  } cases[] = {
      {cmd::BraceMatch, 2, 1, 7, "The matching brace character was found"},
      {cmd::BraceMatch, 0, 4, 0, "The current character is not one of the valid brace character!"},
      {cmd::BraceMatchForward, 7, 3, 7,
       "Can't search for a forward brace with an end brace character selected!"},
      {cmd::BraceMatchReverse, 2, 3, 2,
       "Can't search for a reverse brace with a start brace character selected!"},
      {cmd::BraceMatchReverse, 7, 1, 2, "The matching brace character was found"},
  };
  for (const Case& c : cases) {
    Load("f (a, b) (\n", 0, c.offset);
    EXPECT_EQ(Run(c.id), c.result) << c.id;
    EXPECT_EQ(Cursor(), std::make_pair(0, c.afterOffset)) << c.id;
    EXPECT_EQ(Status(), c.status) << c.id;
  }
  Load("f (a\n", 0, 2);
  // Code 2: the brace at offset 2 has no partner.
  EXPECT_EQ(Run(cmd::BraceMatch), 2);

  Load("a\nb\nc\n", 1, 1);
  EXPECT_EQ(Run(cmd::BookMarkDrop3), 1);
  doc_.GotoLine(2);
  EXPECT_EQ(Run(cmd::BookMarkGoto3), 1);
  EXPECT_EQ(Cursor().first, 1);
  // Bookmark 4 was not dropped, so going to it returns 0.
  EXPECT_EQ(Run(cmd::BookMarkGoto4), 0);
}
