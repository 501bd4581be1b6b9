/*
 * Feeds single edits to the classifier and checks its verdict on what they do to block comment
 * tokens: 0 for no effect, 1 and 2 for a start made or broken, 3 and 4 for an end made or broken.
 * The tables give the kind of edit and the characters around it, and Classify passes them to the
 * matching method. A character of 0 means that there is none in that place.
 */
#include "editor/document/syntax/CommentClassifier.h"

#include <gtest/gtest.h>

namespace {

enum Kind { kOverwrite, kInsert, kDelete, kJoin, kSplit };

int Classify(const CommentClassifier& c, Kind kind, char newChar, char cur, char before,
             char after) {
  switch (kind) {
    case kOverwrite:
      return c.ClassifyOverwrite(newChar, cur, before, after);
    case kInsert:
      return c.ClassifyInsert(newChar, cur, before, after);
    case kDelete:
      return c.ClassifyDelete(cur, before, after);
    case kJoin:
      return c.ClassifyJoin(cur, before, after);
    case kSplit:
      return c.ClassifySplit(cur, before, after);
  }
  // No verdict has this value, so a kind without a branch above fails the comparison.
  return -1;
}

struct Case {
  Kind kind;
  // newChar counts for overwrite and insert alone. For an insert, cur is the character that ends
  // up to the right of the new one. For a join, before and cur are the two that meet, so '*' and
  // then '/' make an end.
  char newChar, cur, before, after;
  int result;
};

TEST(CommentClassifierTest, CTokensFollowTheDecisionTables) {
  const char start[] = "/*", end[] = "*/";
  const CommentClassifier c(start, end);
  const Case cases[] = {
      {kDelete, 0, 'x', '/', '*', 1},  // "/x*": deleting x makes a start
      {kDelete, 0, 'x', '*', '/', 3},  // "*x/": makes an end
      {kDelete, 0, '/', 0, '*', 2},    // "/*" at the line start: breaks the start
      {kDelete, 0, '/', '*', 0, 4},    // "*/": breaks the end
      {kDelete, 0, 'x', 'y', 'z', 0},
      {kInsert, 'x', '*', '/', 0, 2},    // between / and *: breaks the start
      {kInsert, 'x', '/', '*', 'a', 4},  // between * and /: breaks the end
      {kInsert, '*', 0, '/', 0, 1},      // after a slash: a start
      {kInsert, '/', 'x', '*', 0, 3},    // after an asterisk: an end
      {kInsert, '*', '/', 0, 0, 3},      // before a slash: an end
      {kInsert, '/', '*', 0, 0, 1},      // before an asterisk: a start
      {kInsert, 'x', 'a', 'b', 'c', 0},
      {kOverwrite, 'x', '*', '/', 0, 2},  // overwriting the asterisk of a start
      {kOverwrite, '*', 'x', '/', 0, 1},
      {kOverwrite, '/', 'x', '*', 0, 3},
      {kOverwrite, 'x', 'y', 'z', 0, 0},
      {kJoin, 0, '/', '*', 0, 3},
      {kJoin, 0, '*', '/', 0, 1},
      {kJoin, 0, 'a', '/', 0, 0},
      {kSplit, 0, '/', '*', 0, 4},
      {kSplit, 0, '*', '/', 'x', 2},
  };
  for (const Case& k : cases)
    EXPECT_EQ(Classify(c, k.kind, k.newChar, k.cur, k.before, k.after), k.result)
        << "kind " << k.kind << " new '" << k.newChar << "' cur '" << k.cur << "' before '"
        << k.before << "' after '" << k.after << "'";
}

TEST(CommentClassifierTest, SingleCharacterTokens) {
  const char start[] = "{", end[] = "}";
  const CommentClassifier c(start, end);
  // A token of one character has no inner gap, so joining or splitting lines can neither make nor
  // break it. Writing '{' over '{' changes nothing and gives 0.
  const Case cases[] = {
      {kOverwrite, '{', 'x', 0, 0, 1}, {kOverwrite, '{', '{', 0, 0, 0},
      {kOverwrite, '}', 'x', 0, 0, 3}, {kOverwrite, 'x', '{', 0, 0, 0},
      {kInsert, '{', 'x', 0, 0, 1},    {kInsert, '}', 0, 0, 0, 3},
      {kDelete, 0, '{', 0, 0, 2},      {kDelete, 0, '}', 0, 0, 4},
      {kJoin, 0, '{', '}', 0, 0},      {kSplit, 0, '}', '{', 0, 0},
  };
  for (const Case& k : cases)
    EXPECT_EQ(Classify(c, k.kind, k.newChar, k.cur, k.before, k.after), k.result)
        << "kind " << k.kind << " new '" << k.newChar << "' cur '" << k.cur << "'";
}

TEST(CommentClassifierTest, WithoutTokensNothingChangesAndTokensAreReadLive) {
  char start[3] = "", end[3] = "";
  const CommentClassifier c(start, end);
  EXPECT_EQ(c.ClassifyInsert('*', 0, '/', 0), 0);
  EXPECT_FALSE(c.IsTokenChar(0));
  // The classifier was built on these arrays and sees the new tokens without being rebuilt, so the
  // arrays must outlive it. The third element stays 0 and ends the two-character token.
  start[0] = '/', start[1] = '*', end[0] = '*', end[1] = '/';
  EXPECT_EQ(c.ClassifyInsert('*', 0, '/', 0), 1);
  EXPECT_TRUE(c.IsTokenChar('/'));
  EXPECT_FALSE(c.IsTokenChar('x'));
}

}  // namespace
