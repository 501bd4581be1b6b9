// The editor's macro run-time: editor functions over the active document, commands by name,
// the output window, read-only refusals and failed runs.
#include <gtest/gtest.h>

#include "editor/automation/macros/ExecuteMacroDialog.h"
#include "editor/view/keymaps/CommandIds.h"
#include "tests/editor/automation/macros/MacroFixture.h"

namespace {

class EditorMacroTest : public MacroTest {};

struct ScriptCase {
  const char* body;    // the program's statements
  const char* after;   // the document's text afterwards
  int line, offset;    // the cursor afterwards
  const char* output;  // the Standard Output lines, each followed by '|'
};

// The document holds "first line", "second line", "third" with the cursor at (0, 0). The
// editor's scripts have no printf: values read are typed into the document.
TEST_F(EditorMacroTest, EditorFunctionsChangeAndReadTheDocument) {
  const ScriptCase cases[] = {
      {"put_string(\"x=%d;\", 5);", "x=5;first line\nsecond line\nthird\n", 0, 4, ""},
      {"put_string(\"%s-%s\", \"a\");", "a-%sfirst line\nsecond line\nthird\n", 0, 4, ""},
      {"put_number(42); put_char('!');", "42!first line\nsecond line\nthird\n", 0, 3, ""},
      {"set_line_pos(1); set_column_pos(6); put_char('X');", "first line\nsecondX line\nthird\n", 1,
       7, ""},
      {"set_line_pos(0 - 4); insert_line(\"new\");", "new\nfirst line\nsecond line\nthird\n", 0, 3,
       ""},
      {"string s; int r; r = get_line(s, 1); put_string(\"%s %d|\", s, r);",
       "second line 1|first line\nsecond line\nthird\n", 0, 14, ""},
      {"string s; int r; r = get_line(s, 9); put_string(\"[%s] %d|\", s, r);",
       "[] 1|first line\nsecond line\nthird\n", 0, 5, ""},
      {"int n; int p; int c; get_line_count(n); set_line_pos(2); get_line_pos(p);"
       " set_column_pos(2); get_column_pos(c); put_string(\"%d %d %d\", n, p, c);",
       "first line\nsecond line\nth3 2 2ird\n", 2, 7, ""},
      {"char c; int v; v = GET_CHAR(c); put_number(v); put_number(c);",
       "102102first line\nsecond line\nthird\n", 0, 6, ""},
      {"char c; set_column_pos(10); put_number(get_char(c));", "first line0\nsecond line\nthird\n",
       0, 11, ""},
  };
  for (const ScriptCase& c : cases) {
    SCOPED_TRACE(c.body);
    Load("first line\nsecond line\nthird");
    Output().clear();
    RunBody(std::string("int main(void) { ") + c.body + " }");
    EXPECT_EQ(Text(), c.after);
    EXPECT_EQ(Cursor(), std::make_pair(c.line, c.offset));
    EXPECT_EQ(Joined(), c.output);
  }
}

TEST_F(EditorMacroTest, CharactersAboveAsciiReadAsNegative) {
  Load("\xe9t");
  RunBody("int main(void) { char c; int v; v = get_char(c); set_column_pos(2); put_number(v); }");
  EXPECT_EQ(Text(), "\xe9t-23\n");
}

TEST_F(EditorMacroTest, MessageFormatsNumbersAsTextOnTheStatusLine) {
  Load("abc");
  RunBody("int main(void) { int r; r = message(\"n=%d of %s\", 5); put_number(r); }");
  EXPECT_EQ(Status(), "n=5 of %s");
  EXPECT_EQ(Text(), "1abc\n");
}

TEST_F(EditorMacroTest, CommandsRunByExactNameAndOthersAreUnknown) {
  Load("abc");
  Commands().clear();
  RunBody("int main(void) { int v; v = MoveLineEnd(); put_number(v); }");
  EXPECT_EQ(Commands(), std::vector<int>{cmd::MoveLineEnd});
  EXPECT_EQ(Text(), "abc-1\n");
  EXPECT_FALSE(warnings_);

  for (const char* name : {"movelineend", "MacroExecuteScript", "no_such_thing"}) {
    SCOPED_TRACE(name);
    Commands().clear();
    Output().clear();
    RunBody(std::string("int main(void) { ") + name + "(); }");
    EXPECT_TRUE(Commands().empty());
    EXPECT_TRUE(warnings_);
    EXPECT_NE(Joined().find("Reason: Call to an unknown function!"), std::string::npos) << Joined();
  }
}

TEST_F(EditorMacroTest, WrongArgumentsWarnAndDoNothing) {
  struct {
    const char* body;
    const char* reason;
  } const cases[] = {
      {"string s; get_line();", "Bad number of arguments supplied in macro function call!"},
      {"insert_line(5);", "Bad number of arguments supplied in macro function call!"},
      {"put_string(5);", "Bad argument/format string passed to 'put_string' function!"},
      {"message();", "Bad argument/format string passed to 'message' function!"},
      {"set_line_pos(1, 2);", "Bad number of arguments supplied in macro function call!"},
      {"user_input(\"a\");", "Bad number of arguments supplied in macro function call!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    Load("abc");
    Output().clear();
    RunBody(std::string("int main(void) { ") + c.body + " }");
    EXPECT_EQ(Text(), "abc\n");
    EXPECT_TRUE(warnings_);
    EXPECT_NE(Joined().find(std::string("Reason: ") + c.reason), std::string::npos) << Joined();
  }
}

TEST_F(EditorMacroTest, ReadOnlyDocumentsRefuseChangesAndReadsChangeNothing) {
  for (const char* body : {"put_string(\"x\");", "put_char('x');", "put_number(1);",
                           "insert_line(\"x\");", "set_file_name(\"other.c\");"}) {
    SCOPED_TRACE(body);
    Load("abc");
    doc_.SetReadOnly(true);
    RunBody(std::string("int main(void) { ") + body + " }");
    EXPECT_EQ(Text(), "abc\n");
    EXPECT_EQ(Status(), "The document can not be changed as it is marked as 'Read Only'");
  }
  // Reading the line past the end neither makes it real nor marks the document.
  Load("abc");
  doc_.SetReadOnly(false);
  doc_.PlaceCursorLine(5);
  RunBody(
      "int main(void) { char c; int n; get_char(c); get_column_pos(n); string s; get_line(s); }");
  EXPECT_EQ(doc_.StoredLineCount(), 1);
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_TRUE(doc_.GetUndoManager().IsUndoEmpty());
}

TEST_F(EditorMacroTest, OutputReachesTheWindowLineByLineAsItIsWritten) {
  Load("abc");
  macroFrame_.output.watched = &doc_;
  RunBody("int main(void) { first(); put_string(\"X\"); second(); }");
  const auto& lines = Output();
  ASSERT_EQ(lines.size(), 6u);  // each warning: its node line, its reason, an empty line
  EXPECT_NE(lines[0].find("Value: 'first'"), std::string::npos);
  EXPECT_EQ(lines[1], "Reason: Call to an unknown function!");
  EXPECT_NE(lines[3].find("Value: 'second'"), std::string::npos);
  // The first warning stood in the window before the script typed X.
  EXPECT_EQ(macroFrame_.output.textWhenWritten,
            (std::vector<std::string>{"abc", "abc", "abc", "Xabc", "Xabc", "Xabc"}));
  EXPECT_EQ(macroFrame_.output.clears, 1);
}

TEST_F(EditorMacroTest, LongOutputLinesAreWrittenInPieces) {
  Load("abc");
  const std::string text(1000, 'q');
  RunBody("int main(void) { set_line_pos(\"" + text + "\", 2); }");
  ASSERT_GE(Output().size(), 2u);
  EXPECT_EQ(Output()[0].size(), 1024u);
  EXPECT_NE((Output()[0] + Output()[1]).find("Value: '" + text + "'"), std::string::npos);
}

TEST_F(EditorMacroTest, StringLiteralsExpandTheirVariables) {
  Load("abc\ndef");
  doc_.PlaceCursorLine(1);
  RunBody("int main(void) { put_string(\"$Line\"); }");
  EXPECT_EQ(Text(), "abc\n2def\n");
}

TEST_F(EditorMacroTest, ScriptsThatFailOrCannotBeOpenedReport2911) {
  Load("abc");
  const std::string good = Script("int main(void) { put_string(\"ok\"); }", "good.qm");
  EXPECT_EQ(RunMacroScriptLine(*context_, nullptr, good), 1);
  EXPECT_EQ(Text(), "okabc\n");
  EXPECT_EQ(macroFrame_.output.shownWith, -1);

  for (const std::string& line :
       {temp_.File("missing.qm"), Script("int main(void) { put_string(; }", "bad.qm"),
        Script("int main(void) { nothing(); }", "warns.qm")}) {
    SCOPED_TRACE(line);
    frame_.statusBar.SetMessage("", 0, 0);
    frame_.statusBar.keepMessage = 0;
    macroFrame_.output.shownWith = -1;
    EXPECT_EQ(RunMacroScriptLine(*context_, nullptr, line), -1);
    EXPECT_EQ(Status(), "Error executing '" + line + "' macro script file");
    EXPECT_NE(macroFrame_.output.shownWith, -1);
  }
}

}  // namespace
