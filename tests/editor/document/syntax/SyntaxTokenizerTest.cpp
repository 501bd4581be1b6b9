/*
 * Runs lines through the tokenizer and checks the kind, colour slot and text of the tokens. Three
 * profiles are compared with stored golden files: Render turns the tokens of the input lines into
 * text and ExpectGolden compares it with the stored text. The other tests set up a tokenizer by
 * hand for rules on keywords, delimiters, colours and mail addresses. Tokenize does the stepping
 * for both: it sets position, then calls NextToken and TokenColor in turn until the end of the
 * line.
 */
#include "editor/document/syntax/SyntaxTokenizer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/editor/document/syntax/TokenizerProfiles.h"

namespace {

// Slot i has colour 0xC0 + i, so a colour names its slot.
constexpr std::uint32_t kSlots[SyntaxTokenizer::kSlotCount] = {0xC0, 0xC1, 0xC2, 0xC3, 0xC4,
                                                               0xC5, 0xC6, 0xC7, 0xC8, 0xC9};

struct Token {
  std::string text;
  int kind;
  int slot;
};

std::vector<Token> Tokenize(SyntaxTokenizer& tokenizer, const std::string& line) {
  std::vector<Token> tokens;
  tokenizer.position = line.c_str();
  // The tokenizer has to advance with every call, or this loop would not end. Its position points
  // into line, which must stay alive and unchanged meanwhile.
  for (;;) {
    std::uint32_t length = 0;
    int kind = 0;
    const char* start = tokenizer.NextToken(length, kind);
    // TokenColor may rewrite the tokenizer's own tokenKind, for example 101 to 2, so the token
    // records the kind that NextToken returned.
    const auto colour = tokenizer.TokenColor();
    tokens.push_back({start == nullptr ? "" : std::string(start, length), kind,
                      static_cast<int>(colour - 0xC0)});
    if (kind == TokenKind::kEndOfLine) break;
  }
  return tokens;
}

const std::string kGolden = std::string(VEXA_TEST_DATA) + "/syntax/golden/";

std::string ReadFile(const std::string& path) {
  // A file that cannot be opened gives an empty string, which ExpectGolden reports when it was the
  // expected text.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every line of <name>.in, each followed by its tokens: kind, slot, text.
std::string Render(const std::string& name, const std::function<void(SyntaxTokenizer&)>& setUp,
                   bool builtIn) {
  SyntaxTokenizer tokenizer(kSlots, builtIn);
  setUp(tokenizer);
  std::istringstream in(ReadFile(kGolden + name + ".in"));
  std::ostringstream out;
  std::string line;
  while (std::getline(in, line)) {
    out << "> " << line << "\n";
    for (const Token& token : Tokenize(tokenizer, line))
      out << "  " << token.kind << " slot " << token.slot << " [" << token.text << "]\n";
  }
  return out.str();
}

// A mismatch leaves <name>.tokens.new in the working folder to compare.
void ExpectGolden(const std::string& name, const std::function<void(SyntaxTokenizer&)>& setUp,
                  bool builtIn) {
  const std::string actual = Render(name, setUp, builtIn);
  const std::string expected = ReadFile(kGolden + name + ".tokens");
  // Written before the assertions, so a golden file that does not exist yet also leaves its output
  // behind.
  if (actual != expected) std::ofstream(name + ".tokens.new", std::ios::binary) << actual;
  ASSERT_FALSE(expected.empty()) << kGolden << name << ".tokens";
  EXPECT_EQ(actual, expected) << "see " << name << ".tokens.new";
}

TEST(SyntaxTokenizerTest, GoldenC) { ExpectGolden("c", SetUpC, true); }
TEST(SyntaxTokenizerTest, GoldenCpp) { ExpectGolden("cpp", SetUpCpp, true); }
TEST(SyntaxTokenizerTest, GoldenOneCharacterComments) { ExpectGolden("asm", SetUpAsm, false); }

TEST(SyntaxTokenizerTest, CaseFlagMakesUpperCaseKeywords) {
  SyntaxTokenizer tokenizer(kSlots, true);
  tokenizer.caseFlag = 1;
  // Blanks are tokens too, so the words sit at 0, 2 and 4. The keywords come from the true given
  // to the constructor, as SetKeywords is not called.
  const auto tokens = Tokenize(tokenizer, "WHILE While while_x");
  EXPECT_EQ(tokens[0].kind, TokenKind::kKeyword);
  EXPECT_EQ(tokens[2].kind, TokenKind::kKeyword);
  EXPECT_EQ(tokens[4].kind, TokenKind::kIdentifier);
  EXPECT_EQ(tokens[4].text, "while_x");
}

TEST(SyntaxTokenizerTest, WordsLongerThanARowAreNeverKeywords) {
  SyntaxTokenizer tokenizer(kSlots, false);
  // This word has 20 letters and is found. The second line tokenized adds a 21st, and a comparison
  // cut off at 20 would still match it.
  tokenizer.SetKeywords({MakeKeyword("abcdefghijklmnopqrst")});
  EXPECT_EQ(Tokenize(tokenizer, "abcdefghijklmnopqrst")[0].kind, TokenKind::kKeyword);
  EXPECT_EQ(Tokenize(tokenizer, "abcdefghijklmnopqrstu")[0].kind, TokenKind::kIdentifier);
}

TEST(SyntaxTokenizerTest, EmptyRowsAndLetterDelimitersStillMoveOn) {
  SyntaxTokenizer tokenizer(kSlots, false);
  tokenizer.keywordPrefix = '@';
  tokenizer.SetKeywords({KeywordEntry{}});
  tokenizer.SetDelimiters("ab,");
  // The tokens are "@x", a blank, "ab", "," and the end of the line. Neither the empty keyword
  // behind the prefix nor letters that are also delimiters may give a token of no length, which
  // would keep Tokenize in its loop.
  const auto tokens = Tokenize(tokenizer, "@x ab,");
  ASSERT_EQ(tokens.size(), 5u);
  EXPECT_EQ(tokens[0].text, "@x");
  EXPECT_EQ(tokens[2].text, "ab");
  EXPECT_EQ(tokens[3].kind, TokenKind::kDelimiters);
  // A position never set reads as an empty line.
  tokenizer.position = nullptr;
  std::uint32_t length = 9;
  int kind = 0;
  EXPECT_EQ(tokenizer.NextToken(length, kind), nullptr);
  EXPECT_EQ(kind, TokenKind::kEndOfLine);
  EXPECT_EQ(length, 0u);
}

TEST(SyntaxTokenizerTest, TokenColorKeepsEndOfLineAndTab) {
  SyntaxTokenizer tokenizer(kSlots, false);
  const struct {
    int kind;
    int stored;
    std::uint32_t colour;
  } cases[] = {{100, 100, 0xC2}, {101, 2, 0xC2}, {102, 102, 0xC2}, {103, 2, 0xC2}, {104, 1, 0xC1},
               {105, 1, 0xC1},   {106, 8, 0xC8}, {107, 8, 0xC8},   {108, 8, 0xC8}, {1, 1, 0xC1},
               {3, 3, 0xC3},     {6, 6, 0xC6},   {7, 7, 0xC7},     {9, 9, 0xC9}};
  for (const auto& c : cases) {
    // Set anew for each case, since TokenColor stores the folded kind: 104 becomes 1. 100 and 102
    // stay as they are, though they take the colour of slot 2.
    tokenizer.tokenKind = c.kind;
    EXPECT_EQ(tokenizer.TokenColor(), c.colour) << c.kind;
    EXPECT_EQ(tokenizer.tokenKind, c.stored) << c.kind;
  }
  EXPECT_EQ(tokenizer.SlotColor(4), 0xC4u);
  // The ten slots end at 9, and a number beyond them gives 0.
  EXPECT_EQ(tokenizer.SlotColor(10), 0u);
}

TEST(SyntaxTokenizerTest, FindsMailAddressesAnywhere) {
  SyntaxTokenizer tokenizer(kSlots, false);
  std::uint32_t length = 99;
  EXPECT_EQ(tokenizer.FindMailAddress("John.Doe@example.com", length), 1);
  EXPECT_EQ(length, 20u);
  EXPECT_EQ(tokenizer.FindMailAddress("no address here", length), 0);
  EXPECT_EQ(length, 0u);
  // Preset so that the 0 expected below must have been written by the call.
  length = 5;
  EXPECT_EQ(tokenizer.FindMailAddress(nullptr, length), 0);
  EXPECT_EQ(length, 0u);
}

}  // namespace
