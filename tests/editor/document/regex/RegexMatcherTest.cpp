#include "editor/document/regex/RegexMatcher.h"

#include <string>

#include "tests/editor/document/regex/RegexTestSupport.h"

namespace {

using RegexMatcherTest = RegexTest;

TEST_F(RegexMatcherTest, CopiesTheMatchAndItsOffset) {
  RegexMatcher matcher(1);
  ASSERT_EQ(matcher.Find("int main(void)", "[a-z]+\\("), 1);
  EXPECT_STREQ(matcher.matchText, "main(");
  EXPECT_EQ(matcher.matchLength, 5u);
  EXPECT_EQ(matcher.matchOffset, 4u);

  // An empty match succeeds where it is found.
  ASSERT_EQ(matcher.Find("abc", "x*"), 1);
  EXPECT_STREQ(matcher.matchText, "");
  EXPECT_EQ(matcher.matchLength, 0u);
  EXPECT_EQ(matcher.matchOffset, 0u);
  ASSERT_EQ(matcher.Find("abc", "$"), 1);
  EXPECT_EQ(matcher.matchOffset, 3u);
}

TEST_F(RegexMatcherTest, CutsLongMatchesTo1024) {
  const std::string text = "xy" + std::string(1500, 'a') + "b";
  RegexMatcher matcher(1);
  ASSERT_EQ(matcher.Find(text.c_str(), "a+b"), 1);
  EXPECT_EQ(matcher.matchLength, 1024u);
  EXPECT_EQ(std::string(matcher.matchText), std::string(1024, 'a'));
  EXPECT_EQ(matcher.matchOffset, 2u);
}

TEST_F(RegexMatcherTest, FailuresLeaveTheLastMatch) {
  RegexMatcher matcher(1);
  ASSERT_EQ(matcher.Find("hello world", "wor"), 1);
  const std::string errors = ErrorTextOf([&] {
    EXPECT_EQ(matcher.Find("hello", "xyz"), 0);
    EXPECT_EQ(matcher.Find("hello", "(a"), 0);
    EXPECT_EQ(matcher.Find(nullptr, "a"), 0);
    EXPECT_EQ(matcher.Find("a", nullptr), 0);
  });
  EXPECT_EQ(errors, "unmatched ()");  // the engine's own report; no caller shows it
  EXPECT_STREQ(matcher.matchText, "wor");
  EXPECT_EQ(matcher.matchLength, 3u);
  EXPECT_EQ(matcher.matchOffset, 6u);
}

TEST_F(RegexMatcherTest, OneCaseFlagForAllMatchers) {
  RegexMatcher blind(0);
  EXPECT_EQ(CaseBlindMatching, 1);
  EXPECT_EQ(blind.Find("Hello", "HELLO"), 1);

  RegexMatcher exact(1);  // switches the other one too
  EXPECT_EQ(CaseBlindMatching, 0);
  EXPECT_EQ(blind.Find("Hello", "HELLO"), 0);

  EXPECT_EQ(exact.SetCaseMode(2), 1);
  EXPECT_EQ(exact.Find("Hello", "hello"), 1);
  EXPECT_EQ(blind.SetCaseMode(1), 0);
}

}  // namespace
