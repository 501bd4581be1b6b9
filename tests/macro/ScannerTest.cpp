// Token rules of the scanner: longest match, earlier rule on a tie, the
// values tokens carry, and the input buffer's limits.

#include "tests/macro/MacroTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// "id'text'" per token, with "=value" for numbers, characters and
// assignment operators.
std::string Tokens(std::string_view script, int bits = 16) {
  TestEngine engine;
  engine.SetIntegerBits(bits);
  engine.SetInputText(script);
  std::string text;
  for (int token = engine.Scan(); token != 0; token = engine.Scan()) {
    if (!text.empty()) text += ' ';
    text += std::to_string(token) + "'" + engine.TokenText() + "'";
    if (token == QMParser::NUMBER || token == QMParser::ONE_CHAR || token == QMParser::ASSIGN_OP)
      text += "=" + std::to_string(engine.yylval.sValue);
  }
  return text;
}

struct TokenCase {
  const char* script;
  const char* tokens;
};

class ScannerTokens : public testing::TestWithParam<TokenCase> {};

TEST_P(ScannerTokens, Scan) { EXPECT_EQ(Tokens(GetParam().script), GetParam().tokens); }

INSTANTIATE_TEST_SUITE_P(
    Rules, ScannerTokens,
    testing::Values(
        TokenCase{
            "else for if return while int char string void argc argv",
            "290'else' 288'for' 289'if' 262'return' 291'while' 258'int' 259'char' 260'string' "
            "261'void' 264'argc' 265'argv'"},
        TokenCase{"elsex Else WHILE _a1", "263'elsex' 263'Else' 263'WHILE' 263'_a1'"},
        TokenCase{"-1", "285'-' 266'1'=1"}, TokenCase{"0x1F", "266'0'=0 263'x1F'"},
        TokenCase{"12abc", "266'12'=12 263'abc'"},
        TokenCase{"* % / + - & | ^", "281'*' 283'%' 282'/' 284'+' 285'-' 270'&' 268'|' 269'^'"},
        TokenCase{"++ -- && || < > <= >= == !=",
                  "273'++' 274'--' 271'&&' 272'||' 275'<' 276'>' 277'<=' 278'>=' 279'==' 280'!='"},
        TokenCase{"= += -= /= %= *=",
                  "286'='=61 286'+='=43 286'-='=45 286'/='=47 286'%='=37 281'*' 286'='=61"},
        TokenCase{"+++=", "273'++' 286'+='=43"},
        TokenCase{"! ( ) { } [ ] ; ,", "33'!' 40'(' 41')' 123'{' 125'}' 91'[' 93']' 59';' 44','"},
        TokenCase{"'a' ''' ' '", "287''a''=97 287'''''=39 287'' ''=32"},
        TokenCase{"'\\n'", "263'n'"}, TokenCase{"'\n'x", "263'x'"},
        TokenCase{"@ $ # . x", "263'x'"}, TokenCase{"/* a */ b", "263'b'"},
        TokenCase{"/* ** / **/ y", "263'y'"}, TokenCase{"/* /* */ z */", "263'z' 281'*' 282'/'"},
        TokenCase{"/* never closed\nx", ""}, TokenCase{"// line\nx // more", "263'x'"},
        TokenCase{"\"a\nb\" x", "267'\"a\nb\"' 263'x'"}, TokenCase{"\"a\\\"b\"", "267'\"a\\\"b\"'"},
        TokenCase{"a\r\nb\rc", "263'a' 263'b' 263'c'"}));

TEST(ScannerNumbers, CutToTheIntegerWidth) {
  EXPECT_EQ(Tokens("70000 32768 65535"), "266'70000'=4464 266'32768'=-32768 266'65535'=-1");
  EXPECT_EQ(Tokens("70000 2147483648 4294967297", 32),
            "266'70000'=70000 266'2147483648'=-2147483648 266'4294967297'=1");
}

TEST(ScannerStrings, UnterminatedStringWarnsAndEndsAtTheLine) {
  TestEngine engine;
  ASSERT_EQ(engine.Parse("int main()\nx = \"abc\n;\n"), MacroBase::kParsed);
  EXPECT_EQ(engine.output.out,
            "x = \"abc\n       ^\nFile: test.qm  Line: 0001:  Reason: 'Unterminated string!' \n");
  EXPECT_EQ(BodyText(engine), "{(x = \"ab\")}");
  EXPECT_FALSE(engine.HasErrors());
  EXPECT_FALSE(engine.HasWarnings());
}

TEST(ScannerStrings, BackslashBeforeNewlineEndsTheString) {
  EXPECT_EQ(Tokens("\"ab\\\ncd\" x"), "267'\"ab' 263'cd' 267'\" x'");
}

TEST(ScannerLines, TraceShowsLineColumnAndLength) {
  TestEngine engine;
  engine.SetDebug(1);
  engine.SetInputText("int x;\n  y = 10;");
  while (engine.Scan() != 0) {
  }
  EXPECT_EQ(engine.output.out,
            "Debug Mode = 1\n"
            "\tToken: 'int', ID: 258, Line: 0, Column: 1, Length: 3 \n"
            "\tToken: 'x', ID: 263, Line: 0, Column: 5, Length: 1 \n"
            "\tToken: ';', ID: 59, Line: 0, Column: 6, Length: 1 \n"
            "\tToken: 'y', ID: 263, Line: 1, Column: 3, Length: 1 \n"
            "\tToken: '=', ID: 286, Line: 1, Column: 5, Length: 1 \n"
            "\tToken: '10', ID: 266, Line: 1, Column: 7, Length: 2 \n"
            "\tToken: ';', ID: 59, Line: 1, Column: 9, Length: 1 \n"
            "\tToken: '', ID: 0, Line: 1, Column: 10, Length: 0 \n");
}

TEST(ScannerLines, CommentsCountLinesAndHideTheNextLine) {
  TestEngine engine;
  engine.SetInputText("/* a\nb */ x // c\nsecond\nthird");
  std::string seen;
  for (int token = engine.Scan(); token != 0; token = engine.Scan())
    seen += engine.TokenText() + "@" + std::to_string(engine.LineNumber()) + ":" +
            std::to_string(engine.Column()) + "[" + engine.Text() + "] ";
  EXPECT_EQ(seen, "x@1:6[] second@2:6[] third@3:5[third] ");
}

TEST(ScannerLines, LongLinesAreCutForDiagnostics) {
  TestEngine engine;
  std::string line(2000, 'a');
  engine.Parse("int main()\n" + line + " = = 1;\n");
  std::string report = engine.output.out;
  ASSERT_GE(report.size(), 1024u);
  EXPECT_EQ(report.substr(0, 1024), std::string(1023, 'a') + "\n");
  EXPECT_NE(report.find("Reason: 'parse error'"), std::string::npos);
}

TEST(ScannerCheckMode, EchoesTheSourceAndNoSeparateLine) {
  TestEngine engine;
  engine.SetCheckOnly(1);
  EXPECT_EQ(engine.Parse("int main()\n/* c */ x = @= 1; // end\n\ty = 2;\n"), MacroBase::kParsed);
  EXPECT_EQ(engine.output.out,
            "Check Mode = 1\n"
            "int main()\n/* c */ x = ="
            "\n            ^\nFile: test.qm  Line: 0001:  Reason: 'parse error' \n"
            " 1; // end\n\ty = 2;\n");
}

struct FatalCase {
  const char* name;
  std::string script;
};

class ScannerFatal : public testing::TestWithParam<FatalCase> {};

// Nothing the scanner decides on may outgrow its 16384-byte buffer; the run
// ends with the text on the error stream, and the host goes on.
TEST_P(ScannerFatal, BufferOverflowEndsTheRun) {
  TestEngine engine;
  EXPECT_EQ(engine.Parse(GetParam().script), MacroBase::kAbandoned);
  EXPECT_EQ(engine.AbandonStatus(), 1);
  EXPECT_EQ(engine.output.err, "fatal error - scanner input buffer overflow\n");
  EXPECT_TRUE(engine.HasErrors());
  EXPECT_EQ(engine.NodeCount(), 0);
  EXPECT_FALSE(engine.InputOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScannerFatal,
    testing::Values(FatalCase{"StrayQuote", "int main() x = 1; y = \"" + std::string(20000, 'a')},
                    FatalCase{"HugeName", "int main() x = " + std::string(17000, 'b') + ";"},
                    FatalCase{"HugeLine", "int main()\nx = 1; " + std::string(17000, ' ')}),
    [](const testing::TestParamInfo<FatalCase>& info) { return std::string(info.param.name); });

TEST(ScannerInput, ReadFailureEndsTheRun) {
  TestEngine engine;
  EXPECT_FALSE(engine.OpenInput(testing::TempDir().c_str()));  // a folder is no macro file
  ASSERT_TRUE(engine.OpenInput("/proc/self/mem"));             // opens, but reading at 0 fails
  EXPECT_EQ(engine.ParseScript(), MacroBase::kAbandoned);
  EXPECT_EQ(engine.AbandonStatus(), 1);
  EXPECT_EQ(engine.output.err, "YY_INPUT() in flex scanner failed\n");
  EXPECT_FALSE(engine.InputOpen());
}

TEST(ScannerInput, LargestTokenThatFitsIsRead) {
  TestEngine engine;
  std::string script = "int main()\nx = \"" + std::string(16000, 'a') + "\";\n";
  EXPECT_EQ(engine.Parse(script), MacroBase::kParsed);
  EXPECT_EQ(std::string(engine.VariableAt(0)->data.vari.szName), "x");
  EXPECT_EQ(engine.output.err, "");
}

TEST(ScannerInput, ReadsAFileWithCrLfAndClosesIt) {
  std::string path = testing::TempDir() + "crlf.qm";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fputs("int main()\r\nx = = 1;\r\n", file);
  std::fclose(file);

  TestEngine engine;
  ASSERT_TRUE(engine.OpenInput(path.c_str()));
  engine.SetMacroFile(path.c_str());
  EXPECT_EQ(engine.ParseScript(), MacroBase::kParsed);
  EXPECT_FALSE(engine.InputOpen());
  EXPECT_EQ(engine.output.out,
            "x = = 1;\n    ^\nFile: " + path + "  Line: 0001:  Reason: 'parse error' \n");
  std::remove(path.c_str());
  EXPECT_FALSE(engine.OpenInput(path.c_str()));
}

}  // namespace
