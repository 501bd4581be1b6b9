// The lines of the output windows: the limit, line ends, loading and the closing line.
#include <gtest/gtest.h>

#include <string>

#include "editor/automation/output/OutputLog.h"
#include "tests/editor/automation/AutomationFixture.h"

namespace {

// Fills an OutputLog by hand or from a result file and compares the lines it then holds. The kind
// chosen at construction decides the texts that LoadResults adds: a closing line for compiler
// output, or an explanation when the file cannot be read. ErrorSeen and WarningSeen are asked
// after loading, and each load gets a log of its own so that no flag or line carries over.
class OutputLogTest : public AutomationTest {};

TEST_F(OutputLogTest, KeepsTheLimitAndDropsLineEnds) {
  OutputLog log(OutputLog::Kind::kStandard);
  log.AddBanner();
  ASSERT_EQ(log.Lines().size(), 4u);
  EXPECT_EQ(log.Lines()[0], std::string(99, '-'));
  EXPECT_EQ(log.Lines()[1], "     Vexa for Windows Programmers Editor");
  EXPECT_TRUE(log.AddOutputLine("one\r\n"));
  EXPECT_EQ(log.Lines().back(), "one");
  while (log.LineCount() < OutputLog::kMaxLines) EXPECT_TRUE(log.AddOutputLine("more"));
  EXPECT_FALSE(log.AddOutputLine("at the limit"));
  EXPECT_FALSE(log.AddOutputLine("dropped"));
  // Two refused calls leave just one line beyond the limit, so the message is stored once and not
  // for each refusal.
  ASSERT_EQ(log.Lines().size(), static_cast<std::size_t>(OutputLog::kMaxLines) + 1);
  EXPECT_EQ(log.Lines().back(), "The maximum listbox count reached.");
  log.Clear();
  EXPECT_EQ(log.LineCount(), 0);
}

TEST_F(OutputLogTest, LoadsCompilerOutputAndTellsWhatItSaw) {
  OutputLog log(OutputLog::Kind::kCompiler);
  ASSERT_TRUE(log.LoadResults(Fixture("gcc-output.txt"), "/src/", "/src/main.c"));
  EXPECT_TRUE(log.ErrorSeen());
  // The escapes are the UTF-8 bytes of the curly quotes around x, which must come through loading
  // unchanged.
  EXPECT_EQ(
      log.Lines()[1],
      "main.c:5:18: error: \xE2\x80\x98x\xE2\x80\x99 undeclared (first use in this function)");
  EXPECT_EQ(log.Lines()[log.Lines().size() - 2], "");
  EXPECT_EQ(log.Lines().back(), "Compilation completed with errors.");

  const std::string warnings = temp_.File("warn.err");
  TempFolder::Write(warnings,
                    "main.c:4:7: warning: unused variable 'y'\n" + std::string(300, 'w') + "\n");
  OutputLog again(OutputLog::Kind::kCompiler);
  ASSERT_TRUE(again.LoadResults(warnings, "/src/", "/src/main.c"));
  EXPECT_FALSE(again.ErrorSeen());
  EXPECT_TRUE(again.WarningSeen());
  // The 300 characters split into 255 and 45. With the warning, a blank line and the closing line
  // that makes five.
  ASSERT_EQ(again.Lines().size(), 5u);  // the long line in two pieces
  EXPECT_EQ(again.Lines()[1], std::string(255, 'w'));
  EXPECT_EQ(again.Lines().back(), "Compilation completed with warnings.");
}

TEST_F(OutputLogTest, AFileThatCannotBeReadLeavesExplanatoryLines) {
  OutputLog standard(OutputLog::Kind::kStandard);
  // The result is false, yet the log is not left empty: the user gets the explanation as ordinary
  // lines.
  EXPECT_FALSE(standard.LoadResults(temp_.File("none.dat"), temp_.Path(), ""));
  ASSERT_EQ(standard.Lines().size(), 5u);
  EXPECT_EQ(standard.Lines()[0], "Unable to open the '" + temp_.File("none.dat") + "' error file.");
  EXPECT_EQ(standard.Lines()[2],
            "The command just run did not produce any output and this may well be the");

  OutputLog project(OutputLog::Kind::kProject);
  EXPECT_FALSE(project.LoadResults(temp_.File("app.err"), temp_.Path(), "App.PRJ"));
  ASSERT_EQ(project.Lines().size(), 5u);
  // Finding the text at position 0 tests that the line starts with it; the rest of the line is
  // left open.
  EXPECT_EQ(project.Lines()[2].rfind("The build process has failed.", 0), 0u);
  OutputLog empty(OutputLog::Kind::kProject);
  EXPECT_FALSE(empty.LoadResults("", "", "App.PRJ"));
  EXPECT_EQ(empty.Lines().back(), "Unexpected error in ShowResults() function!");
}

}  // namespace
