// The grammar's productions, precedences and recovery, checked through the
// trees that parsing script texts build.

#include "tests/macro/MacroTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TreeCase {
  const char* script;  // statements after "int main() "
  const char* tree;    // the program's statement list
};

class ParserTrees : public testing::TestWithParam<TreeCase> {};

TEST_P(ParserTrees, BuildTree) {
  TestEngine engine;
  std::string script = std::string("int main() ") + GetParam().script;
  ASSERT_EQ(engine.Parse(script), MacroBase::kParsed) << engine.output.out;
  EXPECT_EQ(engine.output.out, "");
  EXPECT_FALSE(engine.HasErrors());
  EXPECT_EQ(BodyText(engine), GetParam().tree);
}

INSTANTIATE_TEST_SUITE_P(
    Statements, ParserTrees,
    testing::Values(TreeCase{"x = 1;", "{(x = 1)}"},
                    TreeCase{"x = 1; y = 2;", "{(x = 1); (y = 2)}"}, TreeCase{"{ }", "{-}"},
                    TreeCase{"{ x = 1; }", "{{(x = 1)}}"},
                    TreeCase{"{ { x = 1; } y = 2; }", "{{{(x = 1)}; (y = 2)}}"},
                    TreeCase{"while (x < 3) x++;", "{while((x < 3)) x++}"},
                    TreeCase{"for (i = 0; i < 10; i++) x = i;",
                             "{for((i = 0); (i < 10); i++) (x = i)}"},
                    TreeCase{"int x; char c = 'a'; string s = \"hi\"; int n += 2;",
                             "{int x; char c = 97; string s = \"hi\"; int n += 2}"},
                    TreeCase{"return;", "{return}"}, TreeCase{"return 5;", "{return (5 != 0)}"},
                    TreeCase{"if (a > 1) x = 1;", "{if((a > 1)) (x = 1)}"},
                    TreeCase{"if (a) x = 1; else x = 2;", "{if((a != 0)) (x = 1) else (x = 2)}"}));

INSTANTIATE_TEST_SUITE_P(
    Expressions, ParserTrees,
    testing::Values(TreeCase{"f(); g(1); h(1, \"a\", x);", "{f(); g(1); h(1, \"a\", x)}"},
                    TreeCase{"f(, x);", "{f(x)}"}, TreeCase{"x = f(y) + 1;", "{(x = (f(y) + 1))}"},
                    TreeCase{"x = argc; y = argv[1]; z = argv[i];",
                             "{(x = argc); (y = argv[1]); (z = argv[i])}"},
                    TreeCase{"++x; --x; x++; x--;", "{++x; --x; x++; x--}"},
                    TreeCase{"x += 1; x -= 1; x /= 2; x %= 2;",
                             "{(x += 1); (x -= 1); (x /= 2); (x %= 2)}"},
                    TreeCase{"x = 'A';", "{(x = 65)}"}, TreeCase{"x = 0 - 1;", "{(x = (0 - 1))}"}));

// Assignment loosest and right-associative; + - ; * / % ; then | ^ & as one
// right-associative level, tighter than multiplication.
INSTANTIATE_TEST_SUITE_P(
    Precedence, ParserTrees,
    testing::Values(TreeCase{"x = y = 3;", "{(x = (y = 3))}"},
                    TreeCase{"x = 2 + 3 * 4;", "{(x = (2 + (3 * 4)))}"},
                    TreeCase{"x = 1 - 2 - 3;", "{(x = ((1 - 2) - 3))}"},
                    TreeCase{"x = 8 / 2 % 3 * 1;", "{(x = (((8 / 2) % 3) * 1))}"},
                    TreeCase{"x = 1 | 2 * 3;", "{(x = ((1 | 2) * 3))}"},
                    TreeCase{"x = a * b | c;", "{(x = (a * (b | c)))}"},
                    TreeCase{"x = a | b & c;", "{(x = (a | (b & c)))}"},
                    TreeCase{"x = a & b | c;", "{(x = (a & (b | c)))}"},
                    TreeCase{"x = a ^ b ^ c;", "{(x = (a ^ (b ^ c)))}"},
                    TreeCase{"x = a + b = c;", "{(x = (a + (b = c)))}"},
                    TreeCase{"x = a + b * c - d;", "{(x = ((a + (b * c)) - d))}"}));

INSTANTIATE_TEST_SUITE_P(
    Conditions, ParserTrees,
    testing::Values(
        TreeCase{"if (a > 1) if (a < 1) if (a == 1) if (a >= 1) if (a <= 1) if (a != 1) x = 1;",
                 "{if((a > 1)) if((a < 1)) if((a == 1)) if((a >= 1)) if((a <= 1)) if((a != 1)) (x "
                 "= 1)}"},
        TreeCase{"if (!a) x = 1;", "{if(!(a != 0)) (x = 1)}"},
        TreeCase{"if (!a && b) x = 1;", "{if((!(a != 0) && (b != 0))) (x = 1)}"},
        TreeCase{"if (! x < y) z = 1;", "{if(!(x < y)) (z = 1)}"},
        TreeCase{"if (a || b && c) x = 1;", "{if(((a != 0) || ((b != 0) && (c != 0)))) (x = 1)}"},
        TreeCase{"if (a && b || c) x = 1;", "{if((((a != 0) && (b != 0)) || (c != 0))) (x = 1)}"},
        TreeCase{"if (a && b && c) x = 1;", "{if((((a != 0) && (b != 0)) && (c != 0))) (x = 1)}"},
        TreeCase{"if ((a || b) && c) x = 1;", "{if((((a != 0) || (b != 0)) && (c != 0))) (x = 1)}"},
        TreeCase{"return x + 1 > y && z;", "{return (((x + 1) > y) && (z != 0))}"},
        TreeCase{"if (a) if (b) x = 1; else x = 2;",
                 "{if((a != 0)) if((b != 0)) (x = 1) else (x = 2)}"},
        TreeCase{"if (a) { if (b) x = 1; } else x = 2;",
                 "{if((a != 0)) {if((b != 0)) (x = 1)} else (x = 2)}"}));

TEST(ParserHeader, VoidEmptyAndBracelessHeadersParse) {
  for (const char* script :
       {"int main() { x = 1; }", "int main(void) { x = 1; }", "int main() x = 1;"}) {
    TestEngine engine;
    ASSERT_EQ(engine.Parse(script), MacroBase::kParsed) << script;
    EXPECT_EQ(TreeText(engine.ProgramNode()).substr(0, 12), "int main() {") << script;
  }
}

// Syntax errors: the exact report, the parse result and what is left.
struct ErrorCase {
  const char* name;
  const char* script;
  int result;
  const char* output;
  const char* tree;  // after recovery; "no program" when the parse failed
};

class ParserErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(ParserErrors, ReportAndRecover) {
  const ErrorCase& c = GetParam();
  TestEngine engine;
  EXPECT_EQ(engine.Parse(c.script), c.result);
  EXPECT_EQ(engine.output.out, c.output);
  EXPECT_TRUE(engine.HasErrors());
  EXPECT_EQ(BodyText(engine), c.tree);
  if (c.result != MacroBase::kParsed) {
    EXPECT_EQ(engine.NodeCount(), 0);
  }
  EXPECT_FALSE(engine.InputOpen());
}

#define REPORT(line, caret, number, reason) \
  line "\n" caret "^\nFile: test.qm  Line: " number ":  Reason: '" reason "' \n"
#define EOF_REPORT(line, number)          \
  line "\n^\nFile: test.qm  Line " number \
       ": Reason: 'Unexpected EOF found while looking for input.'\n"

INSTANTIATE_TEST_SUITE_P(
    Cases, ParserErrors,
    testing::Values(
        ErrorCase{"ChainedRelation", "int main()\nwhile (a < b < c) x = 1;\ny = 2;\n", 0,
                  REPORT("while (a < b < c) x = 1;", "             ", "0001", "parse error"),
                  "{-; (y = 2)}"},
        ErrorCase{"FirstLineIsNeverCaptured", "int main() x = = 1; y = 2;", 0,
                  REPORT("", "               ", "0000", "parse error"), "{-; (y = 2)}"},
        ErrorCase{"EmptyFor", "int main()\nfor (;;) x = 1;\n", 0,
                  REPORT("for (;;) x = 1;", "     ", "0001", "parse error"), "{-; -; -}"},
        ErrorCase{"NoUnaryMinus", "int main()\nx = -1;\n", 0,
                  REPORT("x = -1;", "    ", "0001", "parse error"), "{-}"},
        ErrorCase{"LoneSemicolon", "int main()\nx = 1;\n;\n", 0,
                  REPORT(";", "", "0002", "parse error"), "{(x = 1); -}"},
        ErrorCase{"NoParenthesesInExpressions", "int main()\nx = (1 + 2);\n", 0,
                  REPORT("x = (1 + 2);", "    ", "0001", "parse error"), "{-}"},
        ErrorCase{"TwoErrorsWithinThreeTokens", "int main()\nx = = 1; = 2;\ny = 3;\n", 0,
                  REPORT("x = = 1; = 2;", "    ", "0001", "parse error"), "{-; -; (y = 3)}"},
        ErrorCase{
            "ErrorsFarApartReportTwice", "int main()\nx = = 1; y = 2; z = = 3;\n", 0,
            REPORT("x = = 1; y = 2; z = = 3;", "    ", "0001", "parse error")
                REPORT("x = = 1; y = 2; z = = 3;", "                    ", "0001", "parse error"),
            "{-; (y = 2); -}"},
        ErrorCase{"RecoveryAtBrace", "int main() {\nx = = 1 } y = 2; }\n", 0,
                  REPORT("x = = 1 } y = 2; }", "    ", "0001", "parse error"), "{{-; (y = 2)}}"},
        ErrorCase{"MissingLastSemicolon", "int main()\nx = 1\n", MacroBase::kUnrecovered,
                  EOF_REPORT("", "2"), "no program"},
        ErrorCase{"BraceConsumedByRecovery", "int main() {\nx = = 1 }\n", MacroBase::kUnrecovered,
                  REPORT("x = = 1 }", "    ", "0001", "parse error"), "no program"},
        ErrorCase{"EmptyScript", "", MacroBase::kUnrecovered, EOF_REPORT("", "0"), "no program"},
        ErrorCase{"NoHeader", "x = 1;", MacroBase::kUnrecovered,
                  REPORT("", "", "0000", "parse error"), "no program"}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

TEST(ParserStack, StackOverflowEndsTheParseWithTwo) {
  TestEngine engine;
  std::string script = "int main()\n" + std::string(QMParser::kMaximumDepth, '{');
  EXPECT_EQ(engine.Parse(script), MacroBase::kStackOverflow);
  EXPECT_NE(engine.output.out.find("Reason: 'parser stack overflow' \n"), std::string::npos)
      << engine.output.out.substr(0, 300);
  EXPECT_EQ(engine.output.out.find("parse error"), std::string::npos);
  EXPECT_TRUE(engine.HasErrors());
  EXPECT_EQ(engine.NodeCount(), 0);
}

TEST(ParserStack, DeepNestingBelowTheLimitParses) {
  TestEngine engine;
  std::string script = "int main()\n" + std::string(2000, '{') + "x = 1;" + std::string(2000, '}');
  EXPECT_EQ(engine.Parse(script), MacroBase::kParsed);
  EXPECT_FALSE(engine.HasErrors());
}

TEST(ParserRecovery, SyntaxErrorsAreCounted) {
  TestEngine engine;
  engine.Parse("int main()\nx = = 1; y = 2; z = = 3; = 4;\n");
  EXPECT_EQ(engine.yynerrs, 2);
}

}  // namespace
