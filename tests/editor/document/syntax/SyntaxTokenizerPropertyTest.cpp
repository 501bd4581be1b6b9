// Randomised lines through the tokenizer: the tokens tile the line in order,
// nothing is read behind its NUL (each line sits in a buffer of exactly its
// size, so the address sanitizer tells) and the result depends on nothing but
// the line and where tokenizing starts in it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "editor/document/syntax/SyntaxTokenizer.h"
#include "tests/editor/document/syntax/TokenizerProfiles.h"

namespace {

constexpr std::uint32_t kSlots[SyntaxTokenizer::kSlotCount] = {};

struct Token {
  std::size_t at;
  std::uint32_t length;
  int kind;
  bool operator==(const Token&) const = default;
};

// The line in a heap buffer of exactly its length and the NUL.
std::unique_ptr<char[]> ExactCopy(const std::string& line) {
  auto buffer = std::make_unique<char[]>(line.size() + 1);
  std::memcpy(buffer.get(), line.c_str(), line.size() + 1);
  return buffer;
}

bool KnownKind(int kind) {
  for (int k : {1, 2, 3, 6, 7, 8, 9, 100, 101, 102, 103, 104, 105, 106, 107, 108})
    if (kind == k) return true;
  return false;
}

// Tokenizes text from start until the end of the line, checking that each
// token begins where the last one ended and that the last reaches the NUL.
std::vector<Token> Tokenize(SyntaxTokenizer& tokenizer, const char* text, std::size_t start,
                            const std::string& context) {
  std::vector<Token> tokens;
  const std::size_t size = std::strlen(text);
  tokenizer.position = text + start;
  for (std::size_t guard = 0; guard <= size + 1; ++guard) {
    const char* before = tokenizer.position;
    std::uint32_t length = 99;
    int kind = -1;
    const char* at = tokenizer.NextToken(length, kind);
    EXPECT_TRUE(KnownKind(kind)) << context << " kind " << kind;
    EXPECT_EQ(tokenizer.tokenKind, kind) << context;
    EXPECT_EQ(tokenizer.tokenLength, length) << context;
    EXPECT_EQ(tokenizer.tokenStart, at) << context;
    if (kind == TokenKind::kEndOfLine) {
      EXPECT_EQ(at, nullptr) << context;
      EXPECT_EQ(length, 0u) << context;
      EXPECT_EQ(before, text + size) << context << ": the end came before the NUL";
      tokens.push_back({size, 0, kind});
      return tokens;
    }
    EXPECT_EQ(at, before) << context << ": a gap or an overlap";
    EXPECT_GT(length, 0u) << context << ": an empty token";
    EXPECT_LE(static_cast<std::size_t>(at - text) + length, size)
        << context << ": a token runs past the line";
    EXPECT_EQ(tokenizer.position, at + length) << context;
    if (::testing::Test::HasFailure()) return tokens;
    tokens.push_back({static_cast<std::size_t>(at - text), length, kind});
  }
  ADD_FAILURE() << context << ": no end of line";
  return tokens;
}

TEST(SyntaxTokenizerPropertyTest, TokensTileRandomLinesTheSameWayEveryTime) {
  static const char* const pieces[] = {"/*",      "*/",        "//",
                                       "/",       "*",         "\"",
                                       "\\",      "\\\\",      "#",
                                       " ",       "  ",        "\t",
                                       "0x1F",    "3.14",      "12abc",
                                       "while",   "int",       "WHILE",
                                       "x",       "_",         ",",
                                       "(",       ")",         "{",
                                       "}",       ";",         ":",
                                       "'",       "%",         ".",
                                       ".data",   "mov",       "\"http://",
                                       "'ftp://", "\"MAILTO:", "a@b.c",
                                       "\xE9",    "\x7F",      "abcdefghijklmnopqrstuvw",
                                       "=",       "->"};
  const struct {
    const char* name;
    void (*setUp)(SyntaxTokenizer&);
    bool builtIn;
  } profiles[] = {{"C", SetUpC, true},
                  {"C++", SetUpCpp, true},
                  {"one-character comments", SetUpAsm, false},
                  {"odd settings", nullptr, true}};

  std::mt19937 rng(1124);
  const auto pick = [&rng](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(rng);
  };
  // Settings drawn from the characters the lines are made of, so tokens and
  // special characters collide: a letter or blank among the delimiters, a
  // comment token that is also the quote, and the like.
  const auto randomChar = [&](bool none) -> char {
    static const char chars[] = "/*\"\\#'.:;{}%x a1,";
    return none && pick(0, 3) == 0 ? '\0' : chars[pick(0, static_cast<int>(sizeof chars) - 2)];
  };
  const auto randomToken = [&]() {
    std::string token(1, randomChar(false));
    if (pick(0, 1) == 0) token += randomChar(false);
    return token;
  };
  const auto drawOddSettings = [&](SyntaxTokenizer& t) {
    t.SetCommentStart(randomToken().c_str());
    t.SetCommentEnd(randomToken().c_str());
    t.SetLineComment(pick(0, 2) == 0 ? "" : randomToken().c_str());
    std::string delimiters;
    for (int i = pick(0, 8); i > 0; --i) delimiters += randomChar(false);
    t.SetDelimiters(delimiters.c_str());
    t.escapeChar = randomChar(true);
    t.quoteChar = randomChar(true);
    t.preprocessorChar = randomChar(true);
    t.keywordPrefix = randomChar(true);
    t.keywordPostfix = randomChar(true);
    t.caseFlag = static_cast<std::uint16_t>(pick(0, 1));
    t.JoinSpecialChars();
  };
  for (const auto& profile : profiles) {
    SyntaxTokenizer tokenizer(kSlots, profile.builtIn);
    if (profile.setUp != nullptr) profile.setUp(tokenizer);
    std::string previous = "x";
    for (int round = 0; round < 1000; ++round) {
      if (profile.setUp == nullptr && round % 10 == 0) drawOddSettings(tokenizer);
      std::string line;
      for (int i = pick(0, 10); i > 0; --i) line += pieces[pick(0, std::size(pieces) - 1)];
      const std::string context = std::string(profile.name) + " round " + std::to_string(round) +
                                  " [" + line + "] comments [" + tokenizer.CommentStart() + "][" +
                                  tokenizer.CommentEnd() + "][" + tokenizer.LineComment() +
                                  "] delimiters [" + tokenizer.Delimiters() + "] special [" +
                                  tokenizer.SpecialChars() + "]";
      const auto text = ExactCopy(line);

      const std::vector<Token> tokens = Tokenize(tokenizer, text.get(), 0, context);
      if (::testing::Test::HasFailure()) return;
      // Kinds that promise their text.
      for (const Token& token : tokens) {
        const std::string part = line.substr(token.at, token.length);
        const int kind = token.kind;
        EXPECT_TRUE(kind != TokenKind::kTab || part == "\t") << context;
        EXPECT_TRUE(kind != TokenKind::kBlanks || part.find_first_not_of(' ') == std::string::npos)
            << context;
        EXPECT_TRUE(kind != TokenKind::kLineComment || token.at + token.length == line.size())
            << context;
        EXPECT_TRUE(
            kind != TokenKind::kClosedComment ||
            (part.starts_with(tokenizer.CommentStart()) && part.ends_with(tokenizer.CommentEnd())))
            << context;
        EXPECT_TRUE((kind != TokenKind::kIdentifier && kind != TokenKind::kKeyword) ||
                    part.find_first_of(" \t") == std::string::npos)
            << context;
      }

      // The same line again, after another line and a case-blind e-mail
      // search on the shared matcher, gives the same tokens.
      const auto other = ExactCopy(previous);
      Tokenize(tokenizer, other.get(), 0, context + " (the line before)");
      std::uint32_t mailLength = 0;
      tokenizer.FindMailAddress(text.get(), mailLength);
      EXPECT_EQ(Tokenize(tokenizer, text.get(), 0, context), tokens) << context;

      // A line that starts inside a block comment is tokenized from behind
      // the comment's end; that too is the same every time.
      const char* close = std::strstr(text.get(), tokenizer.CommentEnd());
      if (close != nullptr && *tokenizer.CommentEnd() != '\0') {
        const std::size_t start =
            static_cast<std::size_t>(close - text.get()) + std::strlen(tokenizer.CommentEnd());
        const std::vector<Token> rest =
            Tokenize(tokenizer, text.get(), start, context + " (inside a comment)");
        EXPECT_EQ(Tokenize(tokenizer, text.get(), start, context + " (inside a comment)"), rest)
            << context;
        if (start < line.size()) {
          EXPECT_EQ(rest.front().at, start) << context;
        }
      }
      if (::testing::Test::HasFailure()) return;
      previous = line;
    }
  }
}

}  // namespace
