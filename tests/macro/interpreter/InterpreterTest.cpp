// The interpreter in-process: run results, the integer width of each host,
// argument splitting and the run-time error block.
#include <gtest/gtest.h>

#include "macro/interpreter/VexaMacro.h"
#include "tests/macro/MacroTestSupport.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// A script written to a private file for the length of a test.
class ScriptFile {
 public:
  explicit ScriptFile(const std::string& text) {
    char pattern[] = "/tmp/vexa-macro-XXXXXX";
    int fd = ::mkstemp(pattern);
    if (fd >= 0) ::close(fd);
    path = pattern;
    std::ofstream(path) << text;
  }
  ~ScriptFile() { ::unlink(path.c_str()); }
  ScriptFile(const ScriptFile&) = delete;
  ScriptFile& operator=(const ScriptFile&) = delete;
  std::string path;
};

struct TestMacro : VexaMacro {
  explicit TestMacro(MacroHost host = MacroHost::Console) : VexaMacro(host) { SetOutput(output); }
  int RunText(const std::string& text) {
    ScriptFile file(text);
    return Run(file.path.c_str(), false);
  }
  std::int32_t Value(const char* name) const { return FindVariable(name)->data.vari.sValue; }
  std::string Text(const char* name) const {
    const _node* variable = FindVariable(name);
    return variable->pszValue ? variable->pszValue : "";
  }
  using VexaMacro::DoCondition;
  using VexaMacro::Guarded;
  CapturedOutput output;
};

TEST(VexaMacro, RunResults) {
  struct Row {
    const char* body;
    int result;
  };
  const Row rows[] = {
      {"x = 1;", 0},
      {"return 0;", 1},
      {"return 5;", 1},
      {"return;", 1},
      {"while (1) { int again; }", -1},  // the eleventh warning is fatal
  };
  for (const Row& row : rows) {
    TestMacro macro;
    EXPECT_EQ(macro.RunText(std::string("int main() { ") + row.body + " }"), row.result)
        << row.body;
  }
  TestMacro macro;
  EXPECT_EQ(macro.Run(nullptr, false), -1);
  EXPECT_EQ(macro.Run("/no/such/macro.qm", false), -1);
  EXPECT_EQ(macro.output.out, "Error opening '/no/such/macro.qm' macro file\n");
  EXPECT_EQ(macro.Stage(), VexaMacro::kNotOpened);
}

TEST(VexaMacro, ParseErrorsAndCheckModeRunNothing) {
  TestMacro broken;
  EXPECT_EQ(broken.RunText("int main() { x = ; y = 1; }"), 0);
  EXPECT_EQ(broken.Stage(), VexaMacro::kParseFailed);
  TestMacro checked;
  checked.SetCheckOnly(1);
  EXPECT_EQ(checked.RunText("int main() { x = 1; }"), 0);
  EXPECT_EQ(checked.Stage(), VexaMacro::kChecked);
  EXPECT_EQ(checked.Value("x"), 0);
}

TEST(VexaMacro, IntegersWrapAtTheHostsWidth) {
  const char* script =
      "int main() { a = 32767; a = a + 1; b = 2147483647; b = b + 1;"
      " m = 0 - 1; c = 0 - 2147483647; c = c - 1; d = c / m; e = c % m; f = 7 % 0; }";
  TestMacro console;
  console.RunText(script);
  EXPECT_EQ(console.Value("a"), -32768);
  EXPECT_EQ(console.Value("b"), 0);  // the number itself is cut to 16 bits: -1 + 1
  TestMacro editor(MacroHost::Editor);
  editor.RunText(script);
  EXPECT_EQ(editor.Value("a"), 32768);
  EXPECT_EQ(editor.Value("b"), INT32_MIN);
  EXPECT_EQ(editor.Value("d"), INT32_MIN);
  EXPECT_EQ(editor.Value("e"), 0);
  EXPECT_EQ(editor.Value("f"), -1);
}

TEST(VexaMacro, EditorHostHasItsOwnTableAndQuietLibrary) {
  TestMacro editor(MacroHost::Editor);
  editor.RunText(
      "int main() { string s; n = strlen(5); sprintf(s, \"%s-%s\", 12, \"x\"); p = printf(\"hi\"); "
      "}");
  EXPECT_EQ(editor.Value("n"), -1);
  EXPECT_EQ(editor.Text("s"), "12-x");
  EXPECT_EQ(editor.Value("p"), -1);
  // Only the unknown printf is reported: the library's own warning is silent.
  EXPECT_EQ(editor.output.out, "\nWARNING: Unknown function 'printf' at line '1' \n");
}

TEST(VexaMacro, SplitsArgumentLines) {
  struct Row {
    const char* line;
    std::vector<std::string> words;
  };
  const Row rows[] = {
      {"  a bb\tccc  ", {"a", "bb", "ccc"}},
      {"\"two words\" x", {"two words", "x"}},
      {"x \"open to the end", {"x", "open to the end"}},
      {"\"\"", {""}},
      {"1 2 3 4 5 6 7 8 9 10 11", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
  };
  for (const Row& row : rows) {
    VexaMacro macro;
    macro.Arguments(row.line);
    ASSERT_EQ(macro.ArgumentCount(), static_cast<int>(row.words.size())) << row.line;
    for (int i = 0; i < macro.ArgumentCount(); ++i)
      EXPECT_EQ(macro.Argument(i), row.words[static_cast<std::size_t>(i)]) << row.line;
    EXPECT_STREQ(macro.Argument(macro.ArgumentCount()), "");
  }
}

TEST(VexaMacro, SplitRunTakesTheFirstWordAsTheFile) {
  ScriptFile file("int main() { n = argc; string s; strcpy(s, argv[1]); }");
  TestMacro macro;
  EXPECT_EQ(macro.Run((file.path + " \"an argument\"").c_str(), true), 0);
  EXPECT_EQ(macro.Value("n"), 2);
  EXPECT_EQ(macro.Text("s"), "an argument");
}

TEST(VexaMacro, UnexpectedConditionIsAFatalErrorBlock) {
  TestMacro macro;
  ASSERT_EQ(macro.RunText("int main() { if (x < 1) y = 1; }"), 0);
  _node* plus = macro.NewNode(NODE_PLUS);
  plus->sLineNumber = 3;
  plus->sColumn = 4;
  macro.output.out.clear();
  EXPECT_EQ(macro.Guarded([&] { return macro.DoCondition(plus); }), -1);
  EXPECT_TRUE(macro.HasErrors());
  EXPECT_NE(macro.output.out.find("ERROR: File: "), std::string::npos);
  EXPECT_NE(macro.output.out.find(" Type: '+' Line: 3 Column: 4\n"
                                  "Reason: Unexpexted error in logical operand!\n\n"
                                  "Fatal Error\n"),
            std::string::npos)
      << macro.output.out;
}

}  // namespace
