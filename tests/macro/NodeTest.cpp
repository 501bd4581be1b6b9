// The node pool and the variable table: shared variable nodes, text cuts,
// and the limits that make a macro too big.

#include "tests/macro/MacroTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

std::string Repeat(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

std::string NumberedVariables(int count) {
  std::string script;
  for (int i = 0; i < count; ++i) script += "v" + std::to_string(i) + "; ";
  return script;
}

TEST(NodeVariables, OneNodePerNameCountsItsUses) {
  TestEngine engine;
  ASSERT_EQ(engine.Parse("int main() " + Repeat("x; ", 49) + "X = x;"), MacroBase::kParsed);
  ASSERT_EQ(engine.VariableCount(), 2);
  _node* x = engine.FindVariable("x");
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->sReference, 50);
  EXPECT_EQ(x->sNodeType, NODE_VARIABLE);
  EXPECT_EQ(engine.FindVariable("X")->sReference, 1);
}

TEST(NodeVariables, DeclarationFixesTheSharedNodesType) {
  TestEngine engine;
  ASSERT_EQ(engine.Parse("int main() s = 1; string s; c = 2; char c; n = 3;"), MacroBase::kParsed);
  EXPECT_EQ(engine.FindVariable("s")->sVariableType, TYPE_STRING);
  EXPECT_EQ(engine.FindVariable("c")->sVariableType, TYPE_CHAR);
  EXPECT_EQ(engine.FindVariable("n")->sVariableType, TYPE_INTEGER);
}

TEST(NodeTexts, NamesKeepFortyCharacters) {
  TestEngine engine;
  std::string name(45, 'n');
  ASSERT_EQ(engine.Parse("int " + name + "() " + name + "; " + name.substr(0, 40) + "z;"),
            MacroBase::kParsed);
  EXPECT_EQ(std::string(engine.ProgramNode()->NodeLeft->pszValue), name.substr(0, 40));
  ASSERT_EQ(engine.VariableCount(), 1);
  EXPECT_EQ(std::string(engine.VariableAt(0)->data.vari.szName), name.substr(0, 40));
  EXPECT_EQ(engine.VariableAt(0)->sReference, 2);
}

TEST(NodeTexts, StringTokensLoseTheirQuotes) {
  struct Case {
    const char* token;
    const char* value;
  } cases[] = {{"\"abc\"", "abc"}, {"\"abc", "ab"}, {"\"", ""}, {"\"\"", ""}};
  for (const Case& c : cases) {
    TestEngine engine;
    char* token = QMNode::NewText(c.token, std::strlen(c.token));
    _node* node = engine.AddString(token);
    EXPECT_STREQ(node->pszValue, c.value) << c.token;
    EXPECT_EQ(node->sNodeType, NODE_STRING);
    EXPECT_EQ(node->sVariableType, TYPE_TEXT);
  }
}

TEST(NodeTexts, StringsKeep1024Characters) {
  TestEngine engine;
  ASSERT_EQ(engine.Parse("int main() x = \"" + std::string(1500, 's') + "\";"), MacroBase::kParsed);
  const _node* literal = engine.ProgramNode()->NodeRight->NodeLeft->NodeRight;
  EXPECT_EQ(std::string(literal->pszValue), std::string(1024, 's'));
}

TEST(NodeKinds, NodesCarryDisplayNameLineAndColumn) {
  TestEngine engine;
  ASSERT_EQ(engine.Parse("int main()\n  count = 1 + f();\n"), MacroBase::kParsed);
  const _node* assignment = engine.ProgramNode()->NodeRight->NodeLeft;
  EXPECT_STREQ(assignment->data.vari.szName, "=");
  EXPECT_EQ(assignment->sLineNumber, 2);
  EXPECT_STREQ(assignment->NodeLeft->data.vari.szName, "count");
  // Made when the parser looked ahead at "=": the column where that starts.
  EXPECT_EQ(assignment->NodeLeft->sColumn, 8);
  EXPECT_STREQ(assignment->NodeRight->data.vari.szName, "+");
  EXPECT_STREQ(assignment->NodeRight->NodeRight->data.vari.szName, "Funtion");
  EXPECT_EQ(assignment->NodeRight->NodeRight->NodeRight->sNodeType, NODE_FUNCTION);

  _node bits{};
  bits.sNodeType = NODE_OR_BITS;
  std::strcpy(bits.data.vari.szName, "x");
  QMNode::NameNode(&bits);
  EXPECT_STREQ(bits.data.vari.szName, "");
}

TEST(NodeKinds, ArgumentNodes) {
  TestEngine engine;
  ASSERT_EQ(engine.Parse("int main() a = argc; b = argv[2]; c = argv[i];"), MacroBase::kParsed);
  const _node* list = engine.ProgramNode()->NodeRight;
  const _node* argc = list->NodeLeft->NodeRight;
  const _node* fixed = list->NodeRight->NodeLeft->NodeRight;
  const _node* indexed = list->NodeRight->NodeRight->NodeLeft->NodeRight;
  EXPECT_STREQ(argc->data.vari.szName, "argc");
  EXPECT_EQ(argc->sVariableType, TYPE_INTEGER);
  EXPECT_EQ(argc->sReference, -1);
  EXPECT_STREQ(fixed->data.vari.szName, "argv");
  EXPECT_EQ(fixed->sVariableType, TYPE_TEXT);
  EXPECT_EQ(fixed->sReference, 2);
  EXPECT_EQ(indexed->sReference, -1);
  EXPECT_EQ(indexed->NodeLeft, engine.FindVariable("i"));
}

// The first "x = 1;" adds four nodes (variable, number, assignment,
// statement), every further one three, "x;" one; the name and program nodes
// come last.
std::string ScriptOfNodes(int nodes) {
  int assignments = (nodes - 3) / 3;
  int singles = nodes - 3 - 3 * assignments;
  return "int main() " + Repeat("x = 1; ", assignments) + Repeat("x; ", singles);
}

TEST(NodeLimits, TwoThousandFiveHundredNodesFit) {
  TestEngine engine;
  ASSERT_EQ(engine.Parse(ScriptOfNodes(kMacroMaxNodes)), MacroBase::kParsed);
  EXPECT_EQ(engine.NodeCount(), kMacroMaxNodes);
}

TEST(NodeLimits, OneMoreNodeIsTooBig) {
  TestEngine engine;
  EXPECT_EQ(engine.Parse(ScriptOfNodes(kMacroMaxNodes + 1)), MacroBase::kAbandoned);
  EXPECT_EQ(engine.AbandonStatus(), -1);
  EXPECT_EQ(engine.output.out, "Macro is too big!\n");
  EXPECT_TRUE(engine.HasErrors());
  EXPECT_EQ(engine.NodeCount(), 0);
  EXPECT_EQ(engine.ProgramNode(), nullptr);
}

TEST(NodeLimits, SixHundredAndFirstVariableIsTooMany) {
  TestEngine fits;
  ASSERT_EQ(fits.Parse("int main() " + NumberedVariables(kMacroMaxVariables)), MacroBase::kParsed);
  EXPECT_EQ(fits.VariableCount(), kMacroMaxVariables);

  TestEngine engine;
  EXPECT_EQ(engine.Parse("int main() " + NumberedVariables(kMacroMaxVariables + 1)),
            MacroBase::kAbandoned);
  EXPECT_EQ(engine.output.out, "Too many variables!\n");
  EXPECT_EQ(engine.VariableCount(), 0);
}

TEST(NodeLimits, ArgumentsBeyondAFullTableAreNotEntered) {
  TestEngine engine;
  ASSERT_EQ(engine.Parse("int main() " + NumberedVariables(kMacroMaxVariables - 1) +
                         "argc; argv[1]; argv[v0]; v0;"),
            MacroBase::kParsed);
  EXPECT_EQ(engine.output.out, "");
  EXPECT_EQ(engine.VariableCount(), kMacroMaxVariables);
  EXPECT_STREQ(engine.VariableAt(kMacroMaxVariables - 1)->data.vari.szName, "argc");
}

// An engine that reports fatal errors its own way and does not jump.
struct ReturningEngine : TestEngine {
  void ParseFatalError(const char* text) override { reported += text; }
  std::string reported;
};

TEST(NodeLimits, AnOverrideThatReturnsStillEndsTheParse) {
  ReturningEngine engine;
  EXPECT_EQ(engine.Parse(ScriptOfNodes(kMacroMaxNodes + 1)), MacroBase::kAbandoned);
  EXPECT_EQ(engine.reported, "Macro is too big!");
  EXPECT_EQ(engine.NodeCount(), 0);
}

TEST(NodeIntegers, WidthIsABuildSetting) {
  QMNode node;
  EXPECT_EQ(node.IntegerBits(), 16);
  EXPECT_EQ(node.FitInteger(32767 + 1), -32768);
  EXPECT_EQ(node.FitInteger(-32769), 32767);
  node.SetIntegerBits(32);
  EXPECT_EQ(node.FitInteger(32768), 32768);
  EXPECT_EQ(node.FitInteger(2147483648LL), -2147483647 - 1);
}

}  // namespace
