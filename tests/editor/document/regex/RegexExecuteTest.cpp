/*
 * Runs compiled patterns against subjects and checks what matched, where, and how the matcher
 * behaves under strain. RegexExecute returns 1 or 0 and leaves its result in the program:
 * groupStart and groupEnd point into the subject, with index 0 for the whole match. Offsets are
 * thus found by subtracting the subject's address, and they describe the latest run. Case-blind
 * matching is a global switch, not an argument. The later tests cover deep recursion, heavy
 * backtracking, and programs whose bytes were altered after compiling.
 */
#include <string>

#include "tests/editor/document/regex/RegexTestSupport.h"

namespace {

using RegexExecuteTest = RegexTest;

// Offsets start at 0, so -1 cannot be mistaken for a match at the front.
constexpr int kNoMatch = -1;

struct MatchCase {
  const char* pattern;
  const char* subject;
  // Copied into the global CaseBlindMatching before the row is compiled.
  int caseBlind;
  int start;  // offset of the whole match, or kNoMatch
  // May be 0 for a real match: "$" on "abc" matches at 3 with length 0. Rows with kNoMatch leave
  // it unused.
  int length;
};

const MatchCase kMatchCases[] = {
    // Literals, any character, escapes.
    {"", "abc", 0, 0, 0},
    {"", "", 0, 0, 0},
    {"abc", "xxabcx", 0, 2, 3},
    {"abc", "ab", 0, kNoMatch, 0},
    {"a.c", "abc", 0, 0, 3},
    {"a.c", "ac", 0, kNoMatch, 0},
    {"a\\.b", "a.b", 0, 0, 3},
    {"a\\.b", "axb", 0, kNoMatch, 0},
    {"\\t", "a\tt", 0, 2, 1},
    {"\\(a\\)", "(a)", 0, 0, 3},
    {"a\\*", "aa*", 0, 1, 2},
    {"\\\\", "a\\b", 0, 1, 1},
    {"a]b", "a]b", 0, 0, 3},
    // Closures: greedy, the empty match, backing off.
    {"x*", "abc", 0, 0, 0},
    {"ab*c", "ac", 0, 0, 2},
    {"ab*c", "abbbc", 0, 0, 5},
    {"ab+c", "ac", 0, kNoMatch, 0},
    {"ab+c", "abbc", 0, 0, 4},
    {"ab?c", "abc", 0, 0, 3},
    {"ab?c", "ac", 0, 0, 2},
    {"ab?c", "abbc", 0, kNoMatch, 0},
    {"abc*", "xab", 0, 1, 2},
    {"abc*", "abccd", 0, 0, 4},
    {".*b", "abab", 0, 0, 4},
    {"a*ab", "aaab", 0, 0, 4},
    {"a.*b.*c", "xaybzc", 0, 1, 5},
    {"[0-9]+x", "12 345x", 0, 3, 4},
    {"(ab)*c", "ababc", 0, 0, 5},
    {"(ab)+", "xabab", 0, 1, 4},
    {"(ab)+", "xa", 0, kNoMatch, 0},
    {"(ab)?c", "abc", 0, 0, 3},
    {"(ab)?c", "c", 0, 0, 1},
    {"(a|b)*c", "abbac", 0, 0, 5},
    // Classes.
    {"[a-c]+", "xxbcaz", 0, 2, 3},
    {"[^a-c]+", "abxyc", 0, 2, 2},
    {"[]a]+", "x]a]", 0, 1, 3},
    {"[a-]+", "b-a-", 0, 1, 3},
    {"[^]]", "]]x", 0, 2, 1},
    {"[a-a]", "ba", 0, 1, 1},
    {"[a-a]", "b", 0, kNoMatch, 0},
    {"[\\]", "a\\", 0, 1, 1},
    {"[^a]", "a", 0, kNoMatch, 0},  // never the NUL
    {"\xe9+",
     "a\xe9\xe9"
     "b",
     0, 1, 2},
    {"[\xe0-\xff]", "z\xf0", 0, 1, 1},
    // Alternation: the first alternative that matches wins, not the longest.
    {"a|b", "xb", 0, 1, 1},
    {"a\nb", "xb", 0, 1, 1},
    {"a|ab", "ab", 0, 0, 1},
    {"ab|a", "ab", 0, 0, 2},
    {"(a|ab)c", "abc", 0, 0, 3},
    {"x|", "abc", 0, 0, 0},
    // Anchors: ^ anywhere means the subject's start, $ its end.
    {"^ab", "ab", 0, 0, 2},
    {"^ab", "cab", 0, kNoMatch, 0},
    {"ab$", "abab", 0, 2, 2},
    {"ab$", "abc", 0, kNoMatch, 0},
    {"a^b", "ab", 0, kNoMatch, 0},
    {"a$b", "ab", 0, kNoMatch, 0},
    {"$", "abc", 0, 3, 0},
    {"^", "abc", 0, 0, 0},
    {"^$", "", 0, 0, 0},
    {"b|^a", "xa", 0, kNoMatch, 0},
    // Word boundaries: ASCII letters, digits and _ only.
    {"\\<foo", "foo", 0, 0, 3},
    {"\\<foo", "a foo", 0, 2, 3},
    {"\\<foo", "afoo", 0, kNoMatch, 0},
    {"\\<foo", "_foo", 0, kNoMatch, 0},
    {"\\<x", "\xe9x", 0, 1, 1},
    {"foo\\>", "foo bar", 0, 0, 3},
    {"foo\\>", "foo,", 0, 0, 3},
    {"foo\\>", "food", 0, kNoMatch, 0},
    {"foo\\>", "food foo", 0, 5, 3},
    {"\\>", "ab cd", 0, 2, 0},
    {"\\>", "abc", 0, 3, 0},
    {"\\<", "  x", 0, 2, 0},
    // Case-blind mode folds A-Z everywhere, and nothing else.
    {"ab*c", "ABBC", 1, 0, 4},
    {"ab*c", "ABBC", 0, kNoMatch, 0},
    {"[a-c]", "B", 1, 0, 1},
    {"[a-c]", "B", 0, kNoMatch, 0},
    {"[^a-c]", "B", 1, kNoMatch, 0},
    {"[A-Z]+", "xyz", 1, 0, 3},
    {"abc", "xABC", 1, 1, 3},
    {"B+", "aBbB", 1, 1, 3},
    {"a*B", "AAb", 1, 0, 3},
    {".*needle", "xxNEEDLE", 1, 0, 8},
    {".*needle", "xxNEEDLE", 0, kNoMatch, 0},
    {"\xc9", "\xe9", 1, kNoMatch, 0},
    {"[@-Z]", "[", 1, kNoMatch, 0},
    // A required literal that is missing ends the search early.
    {".*ab.*cd", "cdab", 0, kNoMatch, 0},
    {".*ab.*cd", "xabycd", 0, 0, 6},
};

TEST_F(RegexExecuteTest, MatchesTheTable) {
  for (const MatchCase& c : kMatchCases) {
    // Set on every pass, so a case-blind row does not affect the next one, and set before
    // compiling, so both compiling and matching run under the row's mode.
    CaseBlindMatching = c.caseBlind;
    RegexProgramPtr program = RegexCompile(c.pattern);
    ASSERT_NE(program, nullptr) << c.pattern;
    const int matched = RegexExecute(program.get(), c.subject);
    const std::string where =
        std::string("pattern '") + c.pattern + "' subject '" + c.subject + "'";
    // After a failed match there is no position to compare, so the row ends here.
    if (c.start == kNoMatch) {
      EXPECT_EQ(matched, 0) << where;
      continue;
    }
    ASSERT_EQ(matched, 1) << where;
    // For "abc" in "xxabcx" the start pointer lies 2 past the subject and the end pointer 3 past
    // the start.
    EXPECT_EQ(program->groupStart[0] - c.subject, c.start) << where;
    EXPECT_EQ(program->groupEnd[0] - program->groupStart[0], c.length) << where;
  }
}

TEST_F(RegexExecuteTest, RecordsGroups) {
  // The match begins at 1: group 1 takes the 'a' there, group 2 the 'b' at 2, and group 3 loops
  // over the 'a's at 3, 4 and 5.
  const char* subject = "xabaaa";
  RegexProgramPtr program = RegexCompile("(a)(b)(a)*");
  ASSERT_EQ(RegexExecute(program.get(), subject), 1);
  EXPECT_EQ(program->groupStart[1] - subject, 1);
  EXPECT_EQ(program->groupEnd[1] - subject, 2);
  EXPECT_EQ(program->groupStart[2] - subject, 2);
  // A group inside a loop keeps its last pass.
  EXPECT_EQ(program->groupStart[3] - subject, 5);
  EXPECT_EQ(program->groupEnd[3] - subject, 6);
  // The pattern has three groups, and a group that took no part is null, not an empty range.
  EXPECT_EQ(program->groupStart[4], nullptr);
}

TEST_F(RegexExecuteTest, BoundsRecursionOnLongSubjects) {
  std::string subject;
  // A thousand passes through the group, 2000 characters, must still fit within the recursion
  // bound.
  for (int i = 0; i < 1000; ++i) subject += "ab";
  subject += 'c';
  RegexProgramPtr program = RegexCompile("(ab)*c");
  EXPECT_EQ(RegexExecute(program.get(), subject.c_str()), 1);

  std::string huge;
  // At 200000 passes the matcher has to give up with an error and return 0, although the pattern
  // would fit the subject.
  for (int i = 0; i < 200000; ++i) huge += "ab";
  huge += 'c';
  // Starts at a value RegexExecute does not return here, so the 0 below must come from the call.
  int matched = -1;
  const std::string text =
      ErrorTextOf([&] { matched = RegexExecute(program.get(), huge.c_str()); });
  EXPECT_EQ(matched, 0);
  EXPECT_EQ(text, "recursion too deep");

  // Flat closures count in a loop, so they have no such bound.
  RegexProgramPtr flat = RegexCompile("a.*c");
  // The same 400001 characters pass with a single-character closure; the only 'c' is the last
  // character, so the match spans the whole subject.
  ASSERT_EQ(RegexExecute(flat.get(), huge.c_str()), 1);
  EXPECT_EQ(flat->groupEnd[0] - flat->groupStart[0], static_cast<long>(huge.size()));
}

// Alternatives under a loop used to take time exponential in the subject's
// length; the same walk now remembers what failed and answers at once, with
// the match and groups the full walk finds.
TEST_F(RegexExecuteTest, BacktrackingStaysCheapAndKeepsTheFirstMatch) {
  // Each 'a' can be matched by either alternative, so trying all combinations for 40 of them would
  // take about 2^40 walks before failing.
  const std::string as(40, 'a');
  RegexProgramPtr program = RegexCompile("(a|a)*[bc]");
  int matched = -1;
  EXPECT_EQ(ErrorTextOf([&] { matched = RegexExecute(program.get(), as.c_str()); }), "");
  EXPECT_EQ(matched, 0);

  // The 'x' at 40 defeats every earlier start, so the match begins at 41, just after it, and ends
  // at 44 behind the 'c'.
  const std::string subject = as + "x" + "aac";
  ASSERT_EQ(RegexExecute(program.get(), subject.c_str()), 1);
  EXPECT_EQ(program->groupStart[0] - subject.c_str(), 41);
  EXPECT_EQ(program->groupEnd[0] - subject.c_str(), 44);
  EXPECT_EQ(program->groupStart[1] - subject.c_str(), 42);  // the last pass

  RegexProgramPtr overlapping = RegexCompile("(a|aa)*c$");
  // The 'x' after the 'c' makes $ fail, which forces the matcher back through the ways of
  // splitting the 'a's into ones and twos.
  EXPECT_EQ(RegexExecute(overlapping.get(), (as + "cx").c_str()), 0);
  ASSERT_EQ(RegexExecute(overlapping.get(), (as + "c").c_str()), 1);
  // The first alternative wins on each pass, giving 40 passes of one 'a' with the last at 39. A
  // final pass through "aa" would have started at 38.
  EXPECT_EQ(overlapping->groupStart[1] - overlapping->groupStart[0], 39);
}

TEST_F(RegexExecuteTest, RefusesMissingAndDamagedPrograms) {
  RegexProgramPtr program = RegexCompile("ab");
  // A null program or subject is reported and returns 0 instead of being dereferenced.
  EXPECT_EQ(ErrorTextOf([&] { EXPECT_EQ(RegexExecute(nullptr, "ab"), 0); }), "NULL parameter");
  EXPECT_EQ(ErrorTextOf([&] { EXPECT_EQ(RegexExecute(program.get(), nullptr), 0); }),
            "NULL parameter");

  struct Damage {
    const char* pattern;
    // Offset into the code: byte 0 leads, the first node takes 1 to 3, and the next node begins at
    // 4 with its opcode, then the link's high and low bytes.
    std::size_t at;
    unsigned char value;
    // Damage does not always mean failure: a star whose operand is unusable counts 0 repeats, so
    // "a*" still matches the empty text and returns 1 while the error is reported.
    int result;
    const char* text;
  };
  const Damage damages[] = {
      {"ab", 0, 0, 0, "corrupted program"},
      {"ab", 4, 14, 0, "memory corruption"},         // the literal's opcode
      {"ab", 4, 30, 0, "memory corruption"},         // OpClose + 0 never occurs
      {"ab", 6, 0, 0, "corrupted pointers"},         // the literal's link, low byte
      {"a*", 7, OpTextStart, 1, "internal foulup"},  // the star's operand; counts 0
  };
  for (const Damage& d : damages) {
    // Compiled afresh for each row, so one row's altered byte does not carry over into the next.
    RegexProgramPtr damaged = RegexCompile(d.pattern);
    damaged->Code()[d.at] = d.value;
    int result = -1;
    EXPECT_EQ(ErrorTextOf([&] { result = RegexExecute(damaged.get(), "ab"); }), d.text) << d.text;
    EXPECT_EQ(result, d.result) << d.text;
  }
}

}  // namespace
