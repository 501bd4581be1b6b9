/*
 * Pins down what RegexCompile produces: the exact byte code, the hints that let a search skip
 * ahead, and the error text for a pattern it refuses. The tests walk tables of patterns and
 * compare the resulting program with the expected row. Errors arrive by two routes, a null program
 * and a reported text, and ErrorTextOf runs a callback to collect that text. The size and group
 * limits are tested from both sides, so a change to the code layout shows up here in several
 * places.
 */
#include <string>
#include <vector>

#include "tests/editor/document/regex/RegexTestSupport.h"

namespace {

using RegexCompileTest = RegexTest;

struct CodeCase {
  const char* pattern;
  // A link is the distance from its own node's first byte. In "abc*" the first node sits at offset
  // 1 with link 17, which leads to 18, the closing node. The star binds to 'c' alone, so "ab" and
  // 'c' become separate literals.
  std::vector<int> code;
};

// Node = opcode, link high, link low; operands follow their node.
const CodeCase kCodeCases[] = {
    {"", {0234, 6, 0, 6, 9, 0, 3, 0, 0, 0}},
    {"abc*", {0234, 6, 0, 17, 8, 0, 6, 'a', 'b', 0, 10, 0, 8, 8, 0, 0, 'c', 0, 0, 0, 0}},
    {"a|b", {0234, 6, 0, 8, 8, 0, 13, 'a', 0, 6, 0, 8, 8, 0, 5, 'b', 0, 0, 0, 0}},
    {"a\nb", {0234, 6, 0, 8, 8, 0, 13, 'a', 0, 6, 0, 8, 8, 0, 5, 'b', 0, 0, 0, 0}},
    {"a\\.b", {0234, 6, 0, 10, 8, 0, 7, 'a', '.', 'b', 0, 0, 0, 0}},
    {"[a-c]", {0234, 6, 0, 10, 4, 0, 7, 'a', 'b', 'c', 0, 0, 0, 0}},
    {"[^]-]", {0234, 6, 0, 9, 5, 0, 6, ']', '-', 0, 0, 0, 0}},
    {"^\\<.\\>$", {0234, 6, 0, 18, 1, 0, 3, 12, 0, 3, 3, 0, 3, 13, 0, 3, 2, 0, 3, 0, 0, 0}},
    // Group with + : the loop's OpBack links 17 bytes back to the group's open.
    {"(a)+", {0234, 6, 0, 29, 21, 0, 3,  6, 0, 8, 8, 0, 5, 'a', 0, 31, 0,
              3,    6, 0, 6,  7,  0, 17, 6, 0, 3, 9, 0, 3, 0,   0, 0}},
    // Group with * : branch (group, back to the branch) | nothing.
    {"(a)*", {0234, 6,  0, 29, 6, 0, 20, 21, 0, 3, 6, 0, 8, 8, 0, 5, 'a',
              0,    31, 0, 3,  7, 0, 17, 6,  0, 3, 9, 0, 3, 0, 0, 0}},
    {"a?", {0234, 6, 0, 17, 6, 0, 8, 8, 0, 8, 'a', 0, 6, 0, 3, 9, 0, 3, 0, 0, 0}},
};

TEST_F(RegexCompileTest, EmitsExactByteCode) {
  for (const CodeCase& c : kCodeCases) {
    RegexProgramPtr program = RegexCompile(c.pattern);
    ASSERT_NE(program, nullptr) << c.pattern;
    EXPECT_EQ(CodeOf(*program), c.code) << c.pattern;
  }
}

// Hints exist only for a pattern with a single top-level alternative. A literal start gives
// firstChar and a leading ^ sets anchored; requiredLiteral is kept for patterns that open with a
// closure, and is the longest literal that must occur.
struct SkipAheadCase {
  const char* pattern;
  // 0 means that no fixed first character is known.
  char firstChar;
  int anchored;
  const char* required;  // null: none
};

const SkipAheadCase kSkipAheadCases[] = {
    {"abc", 'a', 0, nullptr},
    {"^ab", 0, 1, nullptr},
    {"a|b", 0, 0, nullptr},  // two top-level alternatives: no hints
    {"^a|b", 0, 0, nullptr},
    {".*", 0, 0, nullptr},  // a closure without literal: tried everywhere
    {"x*abc.*d", 0, 0, "abc"},
    {".*ab.*cd", 0, 0, "cd"},    // equal lengths: the later one
    {"abc.*", 'a', 0, nullptr},  // does not start with a closure
    {"(ab)?cd", 0, 0, "cd"},
};

TEST_F(RegexCompileTest, SetsSkipAheadHints) {
  for (const SkipAheadCase& c : kSkipAheadCases) {
    RegexProgramPtr program = RegexCompile(c.pattern);
    ASSERT_NE(program, nullptr) << c.pattern;
    EXPECT_EQ(program->firstChar, c.firstChar) << c.pattern;
    EXPECT_EQ(program->anchored, c.anchored) << c.pattern;
    if (c.required == nullptr) {
      EXPECT_EQ(program->requiredLiteral, nullptr) << c.pattern;
    } else {
      // This has to stop the test, because building a std::string from a null pointer is
      // undefined.
      ASSERT_NE(program->requiredLiteral, nullptr) << c.pattern;
      EXPECT_EQ(std::string(program->requiredLiteral), c.required) << c.pattern;
      EXPECT_EQ(program->requiredLength, static_cast<int>(std::string(c.required).size()))
          << c.pattern;
    }
  }
}

struct ErrorCase {
  // A std::string, unlike in the other tables, because the oversized pattern is built at run time.
  std::string pattern;
  const char* text;
};

const ErrorCase kErrorCases[] = {
    {"(a*)*", "*+ operand could be empty"},
    {"(a*)+", "*+ operand could be empty"},
    {"^*", "*+ operand could be empty"},
    {"\\<+", "*+ operand could be empty"},
    {"a**", "nested *?+"},
    {"a*?", "nested *?+"},
    {"(ab)+*", "nested *?+"},
    {"*a", "?+* follows nothing"},
    {"a|+b", "?+* follows nothing"},
    {"(?)", "?+* follows nothing"},
    {"(a", "unmatched ()"},
    {"a(", "unmatched ()"},
    {"a)", "unmatched ()"},
    {"(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)", "too many ()"},
    {"((((((((((a))))))))))", "too many ()"},
    {"[z-a]", "invalid [] range"},
    {"[b-a]", "invalid [] range"},
    {"[abc", "unmatched []"},
    {"[]", "unmatched []"},
    {"[^", "unmatched []"},
    {"a\\", "trailing \\"},
    {"\\", "trailing \\"},
    {std::string(32756, 'a'), "regexp too big"},
};

TEST_F(RegexCompileTest, RefusesBadPatternsWithTheirText) {
  for (const ErrorCase& c : kErrorCases) {
    // Declared outside the callback so that the null result can still be checked after the error
    // text is collected.
    RegexProgramPtr program;
    const std::string text = ErrorTextOf([&] { program = RegexCompile(c.pattern.c_str()); });
    EXPECT_EQ(program, nullptr) << c.pattern;
    EXPECT_EQ(text, c.text) << c.pattern;
  }
  EXPECT_EQ(ErrorTextOf([] { EXPECT_EQ(RegexCompile(nullptr), nullptr); }), "NULL argument");
}

TEST_F(RegexCompileTest, AcceptsTheLargestProgramAndNineGroups) {
  // 32755 literal characters make a program of 32766 bytes, one below the limit.
  const std::string longest(32755, 'a');
  // A failed ASSERT inside the lambda leaves only the lambda; the check of the text below still
  // runs.
  const std::string text = ErrorTextOf([&] {
    RegexProgramPtr program = RegexCompile(longest.c_str());
    ASSERT_NE(program, nullptr);
    // One leading byte, two node heads of 3, the 32755 characters with their NUL, and an end node
    // of 3 add up to 32766. One more character is the refused case in the error table.
    EXPECT_EQ(program->codeSize, 32766u);
    ASSERT_NE(RegexCompile("(a)(b)(c)(d)(e)(f)(g)(h)(i)"), nullptr);
    // A range with equal ends is valid; only a descending one such as "[b-a]" is refused.
    ASSERT_NE(RegexCompile("[a-a]"), nullptr);
  });
  // Empty text means that none of the three compilations reported an error.
  EXPECT_EQ(text, "");
}

}  // namespace
