// Compiling with the real cc: the batch file, the error file, the entries of the dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editor/automation/compiler/CompilerSupport.h"
#include "editor/automation/output/OutputLineParser.h"
#include "tests/editor/automation/AutomationFixture.h"

namespace {

// Reads the error file as the Compiler Output window does: each line parsed against the
// compiled file until the first error.
class RecordingView : public CompileResultsView {
 public:
  explicit RecordingView(const std::string& source) : source_(source) {}
  bool LoadCompileResults(const std::string& errorFile, const std::string& directory, bool,
                          bool& errorSeen, bool& warningSeen) override {
    loads.push_back(errorFile);
    this->directory = directory;
    std::ifstream in(errorFile);
    if (!in) return false;
    OutputLineParser parser;
    for (std::string line; std::getline(in, line);) {
      lines.push_back(line);
      if (errorSeen || !parser.Parse(source_.c_str(), line.c_str())) continue;
      if (parser.Kind() == OutputLineParser::kError) {
        errorSeen = true;
        errorLine = parser.Line();
      }
      if (parser.Kind() == OutputLineParser::kWarning) warningSeen = true;
    }
    return true;
  }
  std::vector<std::string> loads, lines;
  std::string directory;
  std::uint32_t errorLine = 0;

 private:
  std::string source_;
};

class CompilerSupportTest : public AutomationTest {
 protected:
  void SetUp() override {
    AutomationTest::SetUp();
    MakeOptions();
    folder_ = temp_.File("my src");
    std::filesystem::create_directories(folder_);
  }
  std::string folder_;
};

TEST_F(CompilerSupportTest, CompilesWithCcAndReadsTheErrorFile) {
  const std::string source = folder_ + "/Main.c";
  TempFolder::Write(source, "int main(void) {\n  int unused;\n  return missing;\n}\n");
  RecordingView view(source);
  CompilerSupport compiler(nullptr, &view);
  ASSERT_TRUE(compiler.Compile(source));
  EXPECT_TRUE(compiler.Busy());
  PumpUntil([&] { return !compiler.Busy(); });
  ASSERT_FALSE(compiler.Busy());
  EXPECT_EQ(compiler.ErrorFile(), "main.err");
  ASSERT_EQ(view.loads, std::vector<std::string>{folder_ + "/main.err"});
  EXPECT_EQ(view.directory, folder_ + "/");
  EXPECT_EQ(view.errorLine, 3u);
  // The batch file, a shell script with the path quoted, stays until the next compile.
  EXPECT_EQ(TempFolder::Read(folder_ + "/VexaCC.BAT"),
            "cc -c -Wall '" + source + "' > main.err 2>&1\n");
  EXPECT_TRUE(std::filesystem::exists(folder_ + "/main.err"));
  compiler.DeleteWorkFiles();
  EXPECT_FALSE(std::filesystem::exists(folder_ + "/main.err"));
  EXPECT_FALSE(std::filesystem::exists(folder_ + "/VexaCC.BAT"));
}

TEST_F(CompilerSupportTest, DefaultsAndConfiguredCommandsByExtension) {
  CompilerSupport compiler;
  EXPECT_EQ(compiler.CommandFor("c"), "cc -c -Wall %s");
  for (const char* cxx : {"cpp", "CC", "cxx"})
    EXPECT_EQ(compiler.CommandFor(cxx), "c++ -c -Wall %s");
  EXPECT_EQ(compiler.CommandFor("pas"), "");

  EXPECT_FALSE(compiler.ParseCommandText("cc -c main.c"));
  EXPECT_STREQ(compiler.Message(),
               "The command entered is invalid. Make sure you supply the 'SAMPLE' file in the "
               "command line.");
  ASSERT_TRUE(compiler.AddEntry("cl /c sample.c -o x.o", 0));
  EXPECT_EQ(compiler.Entry().command, "cl /c %s -o x.o");
  EXPECT_EQ(compiler.Entry().extension, "c");
  EXPECT_EQ(compiler.EntryPreview(0), "cl /c SAMPLE.C -o x.o");
  EXPECT_EQ(compiler.FindEntryText("cl /c SAMPLE.C -o x.o"), 0);
  EXPECT_EQ(compiler.CommandFor("C"), "cl /c %s -o x.o");
  EXPECT_EQ(compiler.CommandFor("cpp"), "");  // a configured entry replaces the defaults
  EXPECT_FALSE(compiler.AddEntry("gcc SAMPLE.c", 1));
  EXPECT_STREQ(compiler.Message(),
               "You have reached the limit in the number of command file extensions supported.");
  EXPECT_FALSE(compiler.AddEntry("gcc SAMPLE.C", 0));
  EXPECT_STREQ(compiler.Message(),
               "The command line could not be added because the extension 'C' is already "
               "defined.");
  // A user's '%' is never a format: it stays as typed.
  ASSERT_TRUE(compiler.ReplaceEntry("date +%s%d && cc SAMPLE", 0));
  EXPECT_EQ(compiler.EntryPreview(0), "date +%s%d && cc SAMPLE");
  EXPECT_EQ(FillCommand(compiler.Entry().command, "'a b.c'"), "date +%s%d && cc 'a b.c'");
  EXPECT_EQ(compiler.CommandFor("f90"), "date +%%s%%d && cc %s");  // generic: any extension
  EXPECT_EQ(compiler.EntryText(0), "|date +%%s%%d && cc %s");

  compiler.SetEntryFromText("no bar here", 0);
  EXPECT_EQ(compiler.Entry().command, "");
  compiler.SetEntryFromText("cpp|g++ -c %s", 0);
  compiler.WriteSettings();
  CompilerSupport again;
  EXPECT_EQ(again.EntryPreview(0), "g++ -c SAMPLE.CPP");
  EXPECT_EQ(again.runFile, "VexaCC.BAT");
  EXPECT_EQ(again.display, 7);
  EXPECT_EQ(again.batchMode, 1);
}

TEST_F(CompilerSupportTest, ALongPathIsKeptWholeAndAMissingCommandStopsTheCompile) {
  const std::string deep = folder_ + "/" + std::string(60, 'd');
  std::filesystem::create_directories(deep);
  const std::string source = deep + "/Program_With_A_Long_Name.pas";
  TempFolder::Write(source, "program p;\n");
  RecordingView view(source);
  CompilerSupport compiler(nullptr, &view);
  EXPECT_FALSE(compiler.Compile(source));  // no command for .pas
  EXPECT_EQ(compiler.FilePath(), source);
  EXPECT_EQ(compiler.BaseName(), "Program_With_A_Long_Name");
  EXPECT_EQ(compiler.ErrorFile(), "program_with_a_long_name.err");
  EXPECT_FALSE(compiler.Busy());
  EXPECT_FALSE(compiler.Compile("relative.c"));  // no folder: the internal error
}

}  // namespace
