#include "platform/progman/CommandWords.h"

#include <gtest/gtest.h>

namespace {

using Words = std::vector<std::string>;

TEST(CommandWords, QuotedWordsSplitBackToThemselves) {
  const struct {
    const char* word;
    const char* quoted;
  } cases[] = {
      {"/opt/vexa/vexa32", "/opt/vexa/vexa32"},
      {"a+b,c=d@e%f-g:h_i", "a+b,c=d@e%f-g:h_i"},
      {"/home/a b/vexa32", "'/home/a b/vexa32'"},
      {"it's", "'it'\\''s'"},
      {"$HOME", "'$HOME'"},
      {"", "''"},
      {"a\\b\"c", "'a\\b\"c'"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(progman::QuoteCommandWord(c.word), c.quoted) << c.word;
    Words words;
    ASSERT_TRUE(progman::SplitCommandWords(progman::QuoteCommandWord(c.word) + " next", words))
        << c.word;
    EXPECT_EQ(words, (Words{c.word, "next"})) << c.word;
  }
}

TEST(CommandWords, SplitsAsTheShellDoes) {
  const struct {
    const char* line;
    Words words;
  } cases[] = {
      {"  xdg-open   /opt/vexa/README.TXT ", {"xdg-open", "/opt/vexa/README.TXT"}},
      {"\"a b\" c\\ d 'e'\"f\"", {"a b", "c d", "ef"}},
      {"\"q\\\"\\$\\x\"", {"q\"$\\x"}},
      {"", {}},
  };
  for (const auto& c : cases) {
    Words words;
    ASSERT_TRUE(progman::SplitCommandWords(c.line, words)) << c.line;
    EXPECT_EQ(words, c.words) << c.line;
  }
  for (const char* bad : {"'open", "\"open", "end\\"}) {
    Words words;
    EXPECT_FALSE(progman::SplitCommandWords(bad, words)) << bad;
  }
}

}  // namespace
