// Randomised checks of the search engine against naive scans: every
// occurrence found in order in both directions and case modes, regular
// expressions of literal text agreeing with literal mode, Replace All
// agreeing with a naive replace and undone as one command.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "editor/document/search/SearchEngine.h"
#include "tests/editor/document/text/DocumentFixture.h"

namespace {

using Hit = std::pair<int, int>;  // line, byte offset
using Lines = std::vector<std::string>;

class NullPane : public SearchPane {
 public:
  explicit NullPane(TextDocument* document) : document_(document) {}
  bool IsWindowAlive() const override { return true; }
  TextDocument* Document() override { return document_; }
  void Refresh(int) override {}

 private:
  TextDocument* document_;
};

class PaneWindow : public SearchWindow {
 public:
  explicit PaneWindow(SearchPane* pane) : pane_(pane) {}
  int WindowKind() const override { return kDocumentWindowKind; }
  SearchPane* Pane() override { return pane_; }
  void ClearPane() override { pane_ = nullptr; }

 private:
  SearchPane* pane_;
};

// Text that means itself as a regular expression.
bool IsLiteralPattern(const std::string& text) {
  return text.find_first_of("()[]{}.*+?^$|\\") == std::string::npos;
}

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool SameAt(const std::string& line, std::size_t at, const std::string& find, bool caseCheck) {
  if (at + find.size() > line.size()) return false;
  for (std::size_t i = 0; i < find.size(); ++i) {
    const char a = line[at + i];
    const char b = find[i];
    if (caseCheck ? a != b : Lower(a) != Lower(b)) return false;
  }
  return true;
}

std::string NaiveReplace(const std::string& line, const std::string& find, const std::string& by,
                         bool caseCheck, int& count) {
  std::string out;
  for (std::size_t i = 0; i < line.size();) {
    if (SameAt(line, i, find, caseCheck)) {
      out += by;
      ++count;
      i += find.size();
    } else {
      out += line[i++];
    }
  }
  return out;
}

// Global substitution of x* as the usual engines do it: an empty match right
// behind a non-empty one counts, two empty matches at one place do not.
std::string NaiveReplaceXStar(const std::string& line, const std::string& by) {
  std::string out;
  std::size_t i = 0;
  bool emptyHere = false;
  for (;;) {
    std::size_t run = 0;
    while (i + run < line.size() && line[i + run] == 'x') ++run;
    if (run == 0 && emptyHere) {
      if (i == line.size()) break;
      out += line[i++];
      emptyHere = false;
      continue;
    }
    out += by;
    if (run == 0) emptyHere = true;
    i += run;
  }
  return out;
}

class SearchPropertyTest : public DocumentTest {
 protected:
  // A fresh engine per case, so no pending match carries over.
  struct Run {
    explicit Run(TextDocument* document) : pane(document), window(&pane) { engine.Attach(&window); }
    NullPane pane;
    PaneWindow window;
    SearchEngine engine{nullptr, nullptr};
  };

  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }

  // Short lines of few letters, blanks, tabs, delimiters, repeated words and empty lines.
  Lines RandomLines() {
    static const char* const pieces[] = {"a", "b", "A", "B", "ab",  "Ab",  "aa",   " ",   "\t",
                                         "x", "(", ")", ",", "foo", "Foo", "\xE9", "\xC9"};
    Lines lines(static_cast<std::size_t>(Pick(1, 7)));
    for (std::string& line : lines) {
      // Now and then a line longer than the cursor may stand right of the text.
      const int count = Pick(0, 3) == 0 ? 0 : Pick(0, 40) == 0 ? 700 : Pick(1, 8);
      for (int i = 0; i < count; ++i) line += pieces[Pick(0, std::size(pieces) - 1)];
    }
    return lines;
  }

  // A piece of some line (most often) or a short word; its typed form writes a TAB as \t.
  std::string RandomFind(const Lines& lines) {
    static const char* const finds[] = {"a",  "b",   "A",  "ab",  "aA",   "aa",
                                        "Ab", "foo", "oo", "b a", "a\tb", "x"};
    const std::string& line = lines[Pick(0, static_cast<int>(lines.size()) - 1)];
    if (line.empty() || Pick(0, 2) == 0) return finds[Pick(0, std::size(finds) - 1)];
    const int at = Pick(0, static_cast<int>(line.size()) - 1);
    return line.substr(at, Pick(1, 4));
  }
  static std::string Typed(const std::string& find) {
    std::string typed;
    for (char c : find) typed += c == '\t' ? std::string("\\t") : std::string(1, c);
    return typed;
  }
  // A replacement without slots, as typed and as it goes in.
  std::pair<std::string, std::string> RandomReplacement() {
    static const char* const typed[] = {"a", "A", "b", " ", "-", "%s", "\\\\", "\\t", "aa"};
    static const char* const converted[] = {"a", "A", "b", " ", "-", "%s", "\\", "\t", "aa"};
    std::pair<std::string, std::string> result;
    for (int i = Pick(0, 3); i > 0; --i) {
      const int k = Pick(0, std::size(typed) - 1);
      result.first += typed[k];
      result.second += converted[k];
    }
    return result;
  }

  void Load(const Lines& lines) {
    doc.ClearMark();
    doc.PlaceCursorLine(0);
    doc.Lines().Clear();
    doc.GetUndoManager().Clear();
    Fill(lines);
    Cur().PlaceCursor(0);
  }
  void Cursor(int line, int offset) {
    doc.GotoLine(line);
    doc.CurrentLineForEdit().SetCursorOffset(offset);
  }

  // Every place FindNext stops at, until it finds nothing (bounded).
  std::vector<Hit> FindAll(SearchEngine& engine) {
    std::vector<Hit> hits;
    for (int guard = 0; guard < 20000 && engine.FindNext(0); ++guard) {
      hits.push_back({doc.CursorLine(), Cur().CursorOffset()});
      EXPECT_EQ(engine.MatchLine(), static_cast<std::uint32_t>(doc.CursorLine()));
      EXPECT_EQ(engine.MatchOffset(), static_cast<std::uint32_t>(Cur().CursorOffset()));
    }
    return hits;
  }

  std::mt19937 rng{20261221};
};

// Down from (line, offset): every occurrence at or behind it, overlapping ones
// included. Up from (line, offset): the rest of that line from the offset, then
// the lines above, bottom up, each with its occurrences left to right (a search
// up takes the first hit in a line and then steps on by one behind it).
std::vector<Hit> NaiveHits(const Lines& lines, const std::string& find, bool caseCheck, bool down,
                           int fromLine, int fromOffset) {
  std::vector<Hit> hits;
  const int count = static_cast<int>(lines.size());
  for (int k = 0; k < count; ++k) {
    const int l = down ? k : count - 1 - k;
    if (down ? l < fromLine : l > fromLine) continue;
    for (std::size_t at = 0; at < lines[l].size(); ++at) {
      if (l == fromLine && static_cast<int>(at) < fromOffset) continue;
      if (SameAt(lines[l], at, find, caseCheck)) hits.push_back({l, static_cast<int>(at)});
    }
  }
  return hits;
}

// Whole words: only the first occurrence in the searched rest of a line is
// tried; it must end at a blank, TAB, line end or delimiter and begin the
// searched text or follow a blank or TAB.
std::vector<Hit> NaiveWholeWordHits(const Lines& lines, const std::string& find, bool caseCheck,
                                    const char* delimiters) {
  std::vector<Hit> hits;
  for (int l = 0; l < static_cast<int>(lines.size()); ++l) {
    const std::string& line = lines[l];
    std::size_t from = 0;
    while (from <= line.size()) {
      std::size_t at = from;
      while (at < line.size() && !SameAt(line, at, find, caseCheck)) ++at;
      if (at >= line.size()) break;
      const std::size_t end = at + find.size();
      const bool endsWord = end == line.size() || line[end] == ' ' || line[end] == '\t' ||
                            std::string(delimiters).find(line[end]) != std::string::npos;
      const bool startsWord = at == from || line[at - 1] == ' ' || line[at - 1] == '\t';
      if (!endsWord || !startsWord) break;
      hits.push_back({l, static_cast<int>(at)});
      from = at + 1;
    }
  }
  return hits;
}

TEST_F(SearchPropertyTest, FindNextMeetsEveryOccurrenceInBothDirectionsAndModes) {
  for (int round = 0; round < 400; ++round) {
    const Lines lines = RandomLines();
    const std::string find = RandomFind(lines);
    Load(lines);
    const int caseCheck = Pick(0, 1);
    const int startLine = Pick(0, static_cast<int>(lines.size()) - 1);
    const int startOffset =
        Pick(0, static_cast<int>(lines[startLine].size()) + 2);  // now and then right of the text
    for (int regex = 0; regex <= (IsLiteralPattern(find) ? 1 : 0); ++regex) {
      for (int down = 1; down >= 0; --down) {
        Run run(&doc);
        run.engine.SetFindText(Typed(find).c_str(), 0);
        run.engine.SetCaseSensitive(caseCheck);
        run.engine.SetRegex(regex);
        run.engine.forward = down;
        Cursor(startLine, startOffset);
        const std::vector<Hit> expected =
            NaiveHits(lines, find, caseCheck != 0, down != 0, startLine, startOffset);
        EXPECT_EQ(FindAll(run.engine), expected)
            << "round " << round << " find '" << find << "' case " << caseCheck << " regex "
            << regex << " down " << down << " from " << startLine << "," << startOffset;
        EXPECT_EQ(Texts(), lines);
      }
    }
  }
}

// Empty matches: x* stops at every offset of every line up to its end, ^ and $
// once per line; lines come in search order, offsets always left to right.
TEST_F(SearchPropertyTest, FindNextOverEmptyMatchesMeetsEachPlaceOnce) {
  for (int round = 0; round < 60; ++round) {
    const Lines lines = RandomLines();
    Load(lines);
    const int count = static_cast<int>(lines.size());
    for (const char* pattern : {"x*", "^", "$"}) {
      for (int down = 1; down >= 0; --down) {
        std::vector<Hit> expected;
        for (int k = 0; k < count; ++k) {
          const int l = down ? k : count - 1 - k;
          const int size = static_cast<int>(lines[l].size());
          if (pattern[0] == '^') expected.push_back({l, 0});
          if (pattern[0] == '$') expected.push_back({l, size});
          for (int at = 0; pattern[0] == 'x' && at <= size; ++at) expected.push_back({l, at});
        }
        Run run(&doc);
        run.engine.SetFindText(pattern, 0);
        run.engine.SetRegex(1);
        run.engine.forward = down;
        Cursor(down ? 0 : count - 1, 0);
        EXPECT_EQ(FindAll(run.engine), expected)
            << "round " << round << " " << pattern << " down " << down;
      }
    }
  }
}

TEST_F(SearchPropertyTest, WholeWordFindsOnlyTheFirstOccurrenceOfEachStretch) {
  for (int round = 0; round < 100; ++round) {
    const Lines lines = RandomLines();
    const std::string find = RandomFind(lines);
    if (find.find('\t') != std::string::npos) continue;
    Load(lines);
    const int caseCheck = Pick(0, 1);
    Run run(&doc);
    run.engine.SetFindText(find.c_str(), 0);
    run.engine.SetCaseSensitive(caseCheck);
    run.engine.SetWholeWord(1);
    EXPECT_EQ(FindAll(run.engine), NaiveWholeWordHits(lines, find, caseCheck != 0, delimiters))
        << "round " << round << " find '" << find << "' case " << caseCheck;
  }
}

TEST_F(SearchPropertyTest, ReplaceAllAgreesWithANaiveReplaceAndUndoesAsOneCommand) {
  for (int round = 0; round < 400; ++round) {
    const Lines lines = RandomLines();
    const std::string find = RandomFind(lines);
    const auto [typed, by] = RandomReplacement();
    const int caseCheck = Pick(0, 1);
    const int regex = IsLiteralPattern(find) ? Pick(0, 1) : 0;
    const int down = Pick(0, 1);
    Load(lines);
    const int startLine = Pick(0, static_cast<int>(lines.size()) - 1);
    const int startOffset =
        Pick(0, static_cast<int>(lines[startLine].size()) + 2);  // now and then right of the text
    // Only what lies ahead of the cursor in the search direction is replaced.
    Lines expected = lines;
    int expectedCount = 0;
    for (int l = 0; l < static_cast<int>(lines.size()); ++l) {
      if (down ? l < startLine : l > startLine) continue;
      const std::size_t from =
          l == startLine ? std::min(static_cast<std::size_t>(startOffset), lines[l].size()) : 0;
      expected[l] = lines[l].substr(0, from) +
                    NaiveReplace(lines[l].substr(from), find, by, caseCheck != 0, expectedCount);
    }

    Run run(&doc);
    run.engine.SetFindText(Typed(find).c_str(), 0);
    run.engine.SetReplaceText(typed.c_str());
    run.engine.SetCaseSensitive(caseCheck);
    run.engine.SetRegex(regex);
    run.engine.SetReplaceAll(1);
    run.engine.forward = down;
    Cursor(startLine, startOffset);
    int count = 0;
    Command([&] { count = run.engine.ReplaceFound(0); });
    const std::string context = "round " + std::to_string(round) + " find '" + find + "' by '" +
                                by + "' case " + std::to_string(caseCheck) + " regex " +
                                std::to_string(regex) + " down " + std::to_string(down) + " from " +
                                std::to_string(startLine) + "," + std::to_string(startOffset);
    EXPECT_EQ(Texts(), expected) << context;
    EXPECT_EQ(count, expectedCount) << context;
    EXPECT_EQ(doc.CursorLine(), startLine) << context;
    EXPECT_EQ(Cur().CursorOffset(), startOffset) << context;
    if (count != 0) {
      EXPECT_EQ(doc.GetUndoManager().Undo(), 1) << context;
    }
    EXPECT_EQ(Texts(), lines) << context;
  }
}

TEST_F(SearchPropertyTest, ReplaceAllOfEmptyMatchesEnds) {
  const struct {
    const char* pattern;
    std::string (*expect)(const std::string& line, const std::string& by);
  } patterns[] = {
      {"x*", NaiveReplaceXStar},
      {"^", [](const std::string& line, const std::string& by) { return by + line; }},
      {"$", [](const std::string& line, const std::string& by) { return line + by; }},
  };
  static const char* const replacements[] = {"", "-", "x", "xx", "a b"};
  for (int round = 0; round < 60; ++round) {
    for (const auto& p : patterns) {
      const Lines lines = RandomLines();
      const std::string by = replacements[Pick(0, std::size(replacements) - 1)];
      Load(lines);
      Lines expected = lines;
      for (std::string& line : expected) line = p.expect(line, by);
      Run run(&doc);
      run.engine.SetFindText(p.pattern, 0);
      run.engine.SetReplaceText(by.c_str());
      run.engine.SetRegex(1);
      run.engine.SetReplaceAll(1);
      // Up from the start of the last line meets every line as well.
      run.engine.forward = round % 2;
      if (!run.engine.forward) Cursor(static_cast<int>(lines.size()) - 1, 0);
      Command([&] { run.engine.ReplaceFound(0); });
      const std::string context = "round " + std::to_string(round) + " pattern " + p.pattern +
                                  " by '" + by + "' down " + std::to_string(run.engine.forward);
      EXPECT_EQ(Texts(), expected) << context;
      doc.GetUndoManager().Undo();
      EXPECT_EQ(Texts(), lines) << context;
    }
  }
}

}  // namespace
