// The spelling checker over a document: the scan of words, strings and comments, the
// pass from the cursor round to it, replacing words and the pane's ignore list.

#include "editor/automation/spelling/SpellChecker.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "editor/automation/spelling/SpellBinding.h"
#include "editor/document/helpers/IniFile.h"
#include "editor/document/syntax/SyntaxTokenizer.h"
#include "resources/ProgramResources.h"
#include "tests/editor/automation/spelling/SpellFakes.h"
#include "tests/editor/document/text/DocumentFixture.h"
#include "tests/support/ScratchDirectory.h"

namespace {

// Runs the spelling checker over small documents with a fake pane and frame in place of windows.
// Setup saves a dictionary to a scratch folder, names it in the ini file and builds the checker
// from that. A check binds a pane with PrepareSpelling, then calls FindNextBadWord, which returns
// 0 when it stops at an unknown word and 1 at the end. The checker keeps that word and its place
// for the skip, replace, ignore and add calls that follow. Lines and offsets count from 0.
struct Found {
  std::string word;
  int line;
  int offset;
  bool operator==(const Found&) const = default;
};

// Lets a failed comparison print its entries as word@line:offset.
std::ostream& operator<<(std::ostream& out, const Found& f) {
  return out << f.word << "@" << f.line << ":" << f.offset;
}

class SpellCheckerTest : public DocumentTest {
 protected:
  // The dictionary file and its ini entry must exist before the checker is built, because the
  // checker finds the dictionary through them. The ini holds a bare file name, and the folder
  // passed to the checker ends in a slash to go before it.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(resources::InstallProgramResources("vexa32", error)) << error;
    Dictionary main((scratch.Path() + "/main.dic").c_str(), false);
    main.SetName("Fixture Words");
    main.Fill({"a",     "block",  "comment", "with",   "word",  "line",  "hello",
               "main",  "printf", "stdio",   "the",    "quick", "brown", "fox",
               "thank", "you",    "there",   "editor", "is",    "here",  "at"});
    ASSERT_EQ(main.Save(), 1);
    ini = std::make_unique<IniFile>(scratch.Path() + "/vexa32.INI");
    ini->WriteString("Spelling", "Dictionary", "main.dic");
    checker = std::make_unique<SpellChecker>(&frame, ini.get(), scratch.Path() + "/", "");
    tokenizer.SetCommentStart("/*");
    tokenizer.SetCommentEnd("*/");
    tokenizer.SetLineComment("//");
    tokenizer.SetDelimiters(",;.(){}[]+-*/=<>!&|'");
    tokenizer.escapeChar = '\\';
    // Comes after the comment tokens and delimiters are set. A test that changes them has to call
    // it again.
    tokenizer.JoinSpecialChars();
  }

  void FillFile(const char* name) {
    std::ifstream in(std::string(VEXA_TEST_DATA) + "/spelling/fixtures/" + name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    Fill(lines);
  }

  // Every unknown word of the document in scan order, each skipped after it is found.
  std::vector<Found> ScanAll(FakeSpellPane& pane) {
    std::vector<Found> found;
    if (!checker->PrepareSpelling(&pane)) return found;
    // The limit of 20 ends a scan that fails to move on, so such an error shows as a wrong list
    // and not as a hang.
    while (checker->FindNextBadWord() == 0 && found.size() < 20) {
      found.push_back({checker->BadWord(), checker->BadLine(), checker->BadOffset()});
      checker->SkipWord();
    }
    return found;
  }

  // The order of the members matters, as they are destroyed from the last to the first. The
  // checker goes before the frame and the ini file it points to, and the scratch folder goes last,
  // after the checker has written its custom dictionary there.
  ScratchDirectory scratch;
  std::unique_ptr<IniFile> ini;
  FakeSpellFrame frame;
  std::unique_ptr<SpellChecker> checker;
  SyntaxTokenizer tokenizer{nullptr, true};
  FakeSpellPane pane{&doc, &tokenizer};
};

TEST_F(SpellCheckerTest, ScanFindsWordsOfCodeStringsAndComments) {
  FillFile("scan.c");
  // "countr" is listed twice because skipping passes over one occurrence and does not make the
  // word known.
  EXPECT_EQ(ScanAll(pane), (std::vector<Found>{{"mispeled", 1, 26},
                                               {"countr", 3, 6},
                                               {"wrng", 3, 42},
                                               {"wurld", 4, 16},
                                               {"countr", 5, 9}}));
  EXPECT_EQ(frame.LastMessage(), "The spell checking of the document is complete.");
  EXPECT_STREQ(checker->DictionaryName(), "Fixture Words");
}

TEST_F(SpellCheckerTest, MailAddressesAreSteppedOverOnlyWithHtml) {
  Fill({"the jo.smith@exampel.com fox", "a maintainr at fox@exampel.com"});
  EXPECT_EQ(ScanAll(pane), (std::vector<Found>{{"maintainr", 1, 2}}));
  checker->fHTML = 0;
  // The first scan moved the cursor to the word it found, and a check starts at the cursor line.
  doc.GotoLine(0);
  EXPECT_EQ(ScanAll(pane), (std::vector<Found>{{"jo", 0, 4},
                                               {"smith@exampel", 0, 7},
                                               {"com", 0, 21},
                                               {"maintainr", 1, 2},
                                               {"fox@exampel", 1, 15},
                                               {"com", 1, 27}}));
}

TEST_F(SpellCheckerTest, ShownWordIsMarkedAndScrolledIntoView) {
  Fill({"the quick\tbrwn fox"});
  ASSERT_TRUE(checker->PrepareSpelling(&pane));
  ASSERT_EQ(checker->FindNextBadWord(), 0);
  // "the quick" takes offsets 0 to 8 and the tab takes 9.
  EXPECT_EQ(checker->BadOffset(), 10);
  const int column = doc.LineAt(0).OffsetToColumn(10);  // behind the tab
  // The frame is given a screen column, in which the tab counts with its full width, and not the
  // character offset. The 4 is the length of "brwn".
  EXPECT_EQ(frame.scrolled, std::make_tuple(column, 0, 4));
  EXPECT_TRUE(doc.HasMark());
  EXPECT_EQ(doc.CurrentLine().CursorOffset(), 10);
  int kind = 0;
  EXPECT_EQ(doc.MarkedText(kind), "brwn");
}

TEST_F(SpellCheckerTest, CheckStartsAtTheCursorLineAndWrapsToIt) {
  // None of these words is in the dictionary, so the lines of the finds show the path of the scan.
  Fill({"one", "two", "three", "four"});
  doc.GotoLine(2);
  const auto found = ScanAll(pane);
  std::vector<int> lines;
  for (const Found& f : found) lines.push_back(f.line);
  EXPECT_EQ(lines, (std::vector<int>{2, 3, 0, 1, 2}));
}

TEST_F(SpellCheckerTest, CommentTokensOfOneCharacterAreSteppedOverExactly) {
  tokenizer.SetCommentStart("{");
  tokenizer.SetCommentEnd("}");
  tokenizer.SetLineComment(";");
  tokenizer.SetDelimiters(",.()[]+-*/=<>");
  tokenizer.JoinSpecialChars();
  Fill({";wrng here", "{blok} the", "the}"});
  // Stepping over two characters instead of one would report "rng" at offset 2 for the first line.
  // The "}" that ends the last line must not be taken into "the".
  EXPECT_EQ(ScanAll(pane), (std::vector<Found>{{"wrng", 0, 1}, {"blok", 1, 1}}));
}

TEST_F(SpellCheckerTest, ReplacingReplacesExactlyTheWordsCharacters) {
  struct Case {
    std::vector<std::string> lines;
    const char* replacement;
    bool split;
    std::vector<std::string> after;
  };
  // With split set, a space follows the replacement and the rest of the word stays. "thank" covers
  // five letters of "thankyou" and leaves "you". "there" is longer than "teh", so nothing is left
  // and only the space is added. In "editr's" the apostrophe is a delimiter, so just "editr" is
  // replaced.
  const Case cases[] = {
      {{"the quick brwn", "fox"}, "brown", false, {"the quick brown", "fox"}},
      {{"teh", "fox"}, "there", true, {"there ", "fox"}},  // a longer first word at a line end
      {{"the thankyou", "fox"}, "thank", true, {"the thank you", "fox"}},
      {{"the editr's fox"}, "editor", false, {"the editor's fox"}},
  };
  for (const Case& c : cases) {
    TextDocument document(&clipboard);
    Fill(document, c.lines);
    FakeSpellPane casePane(&document, &tokenizer);
    ASSERT_TRUE(checker->PrepareSpelling(&casePane));
    ASSERT_EQ(checker->FindNextBadWord(), 0) << c.replacement;
    settings.insertMode = false;  // the word is typed in, never over the text behind it
    EXPECT_EQ(checker->ReplaceWord(c.replacement, c.split), 1);
    // Put back because the settings are shared with the cases that follow.
    settings.insertMode = true;
    EXPECT_EQ(Texts(document), c.after) << c.replacement;
    EXPECT_FALSE(document.HasMark());
    // The checker refers to the pane, and both the pane and its document end with this round of
    // the loop.
    checker->ReleasePane(&casePane);
  }
}

TEST_F(SpellCheckerTest, IgnoredWordsHoldInTheirPaneOnly) {
  Fill({"the fxo", "a fxo"});
  ASSERT_TRUE(checker->PrepareSpelling(&pane));
  ASSERT_EQ(checker->FindNextBadWord(), 0);
  EXPECT_EQ(checker->IgnoreWord(), 1);
  checker->SkipWord();
  // The "fxo" on the second line is now passed over, so the scan runs to the end.
  EXPECT_EQ(checker->FindNextBadWord(), 1);

  TextDocument other(&clipboard);
  Fill(other, {"fxo"});
  // Has its own word list, while the checker is the same one that ignored the word before.
  FakeSpellPane otherPane(&other, &tokenizer);
  EXPECT_EQ(ScanAll(otherPane), (std::vector<Found>{{"fxo", 0, 0}}));
}

TEST_F(SpellCheckerTest, CurrentWordAndCustomDictionaryAcrossARestart) {
  Fill({"qwyjibo"});
  EXPECT_EQ(checker->CheckCurrentWord(&pane, "hello", 5), 1);
  EXPECT_EQ(frame.LastMessage(), "The spelling of the word 'hello' is OK.");
  EXPECT_EQ(checker->CheckCurrentWord(&pane, "qwyjibo", 7), 1);
  // A known word gives just a message. An unknown one opens the dialog in one-word mode, which the
  // fake frame records.
  EXPECT_EQ(frame.dialogs, std::vector<int>{SpellFrame::kOneWord});

  ASSERT_TRUE(checker->PrepareSpelling(&pane));
  ASSERT_EQ(checker->FindNextBadWord(), 0);
  std::vector<std::string> suggestions;
  checker->FillSuggestions(suggestions);
  EXPECT_TRUE(suggestions.empty());
  EXPECT_EQ(checker->AddToCustom(), 1);
  checker->ReleasePane(&pane);
  checker.reset();  // the custom dictionary is written back

  checker = std::make_unique<SpellChecker>(&frame, ini.get(), scratch.Path() + "/", "");
  // The text still holds "qwyjibo", and it was never put on the pane's ignore list, so it can only
  // be known from the file the first checker wrote.
  EXPECT_EQ(ScanAll(pane), std::vector<Found>{});
}

TEST_F(SpellCheckerTest, MissingMainDictionaryIsReportedAndRulesStillJudge) {
  ini->WriteString("Spelling", "Dictionary", "none.dic");
  // Built anew so that it picks up the changed ini entry.
  checker = std::make_unique<SpellChecker>(&frame, ini.get(), scratch.Path() + "/", "");
  Fill({"x86 a zzyzx"});
  ASSERT_TRUE(checker->PrepareSpelling(&pane));
  // Searches all the messages shown, since the warning need not be the last one.
  EXPECT_NE(std::find(frame.statusBar.shown.begin(), frame.statusBar.shown.end(),
                      "Warning, the loading of the primary dictionary failed!"),
            frame.statusBar.shown.end());
  EXPECT_STREQ(checker->DictionaryName(), "No Dictionary Loaded");
  // With no main dictionary, "x86" and "a" pass by the rules for digits and single characters, so
  // the scan stops at the third word.
  ASSERT_EQ(checker->FindNextBadWord(), 0);
  EXPECT_STREQ(checker->BadWord(), "zzyzx");
}

TEST_F(SpellCheckerTest, FillSuggestionsOffersSoundAlikes) {
  Fill({"the quik fox"});
  ASSERT_TRUE(checker->PrepareSpelling(&pane));
  ASSERT_EQ(checker->FindNextBadWord(), 0);
  // The old entry must be gone afterwards: the list is replaced, not extended.
  std::vector<std::string> suggestions{"stale"};
  checker->FillSuggestions(suggestions);
  EXPECT_EQ(suggestions, std::vector<std::string>{"quick"});
}

}  // namespace
