// The tool-output parser over real compiler, make and linker output and over hand-made lines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "editor/automation/output/OutputLineParser.h"
#include "editor/document/options/EditorOptions.h"
#include "tests/platform/win/TempFolder.h"

namespace {

// Feeds tool output to the parser line by line and compares the kind, file and line number it
// answers after each call. The stored output of real tools is checked against a table of the lines
// to be reported, looked up by fixture and row, and any other row must be refused. Hand-made lines
// carry their whole expectation in the case itself. The last test puts the user's own patterns
// into the options. A test uses one parser for all its lines, so a value left over from an earlier
// line would show up in a later one.
struct Expected {
  const char* fixture;
  int row;  // counted from 0
  // 1 is an error and 2 a warning.
  std::uint32_t kind;
  const char* file;
  // 0 when the parser finds no line number.
  std::uint32_t line;
  // 1 when the file name was taken from the line's own text, 0 when it is the source given to
  // Parse or when there is none. With /src/main.c as the source, shape.cpp gives 1.
  std::uint32_t fromLine;
};

// Without the environment variable the path starts at the current directory. A file that cannot be
// opened gives an empty list, which the caller has to check, since a loop over no lines would
// pass.
std::vector<std::string> FixtureLines(const std::string& name) {
  const char* source = std::getenv("VEXA_SOURCE_DIR");
  std::ifstream in(std::string(source ? source : ".") + "/tests/editor/automation/fixtures/" +
                   name + "-output.txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Output of gcc, g++, clang, make and ld (LC_MESSAGES=C) for a compile of /src/main.c;
// every line not listed is ordinary.
TEST(OutputLineParserTest, RealToolOutput) {
  // Values such as "main.o]" pin the exact piece of make's message that is taken as the file,
  // bracket included.
  const Expected table[] = {
      {"gcc", 1, 1, "/src/main.c", 5, 0},
      {"gcc", 5, 2, "/src/main.c", 4, 0},
      {"gxx", 1, 1, "shape.cpp", 2, 1},
      {"gxx", 10, 1, "shape.cpp", 2, 1},
      {"gxx", 15, 2, "shape.cpp", 2, 1},
      {"clang", 0, 1, "/src/main.c", 5, 0},
      {"clang", 3, 1, "", 0, 0},
      {"make", 2, 1, "/src/main.c", 5, 0},
      {"make", 6, 1, "main.o]", 0, 1},
      {"make", 8, 1, "broken.c", 1, 1},
      {"make", 11, 1, "", 0, 0},
      {"make", 16, 1, "broken.c", 1, 1},
      {"make", 19, 1, "[../", 0, 1},
      {"make", 21, 1, "", 0, 0},
      {"ld", 2, 1, "", 0, 0},
  };
  // The map points into the table, which therefore has to outlive it.
  std::map<std::pair<std::string, int>, const Expected*> listed;
  for (const Expected& e : table) listed[{e.fixture, e.row}] = &e;
  OutputLineParser parser;
  // A fixture added to the table must be added here too, or its rows are not looked at.
  for (const char* fixture : {"gcc", "gxx", "clang", "make", "ld"}) {
    const std::vector<std::string> lines = FixtureLines(fixture);
    ASSERT_FALSE(lines.empty()) << fixture;
    for (int row = 0; row < static_cast<int>(lines.size()); ++row) {
      const auto found = listed.find({fixture, row});
      const bool reported = parser.Parse("/src/main.c", lines[row].c_str());
      SCOPED_TRACE(std::string(fixture) + ": " + lines[row]);
      if (found == listed.end()) {
        EXPECT_FALSE(reported);
        continue;
      }
      EXPECT_EQ(parser.Kind(), found->second->kind);
      EXPECT_EQ(parser.File(), found->second->file);
      EXPECT_EQ(parser.Line(), found->second->line);
      EXPECT_EQ(parser.FromLine(), found->second->fromLine);
    }
  }
}

TEST(OutputLineParserTest, HandMadeLines) {
  struct Case {
    const char* source;
    const char* text;
    std::uint32_t kind;
    const char* file;
    std::uint32_t line;
    std::uint32_t fromLine;
  };
  // The first case finds the source in another letter case and answers it in the spelling passed
  // in. The third contains "errors" and is still an ordinary line.
  const Case cases[] = {
      {"MAIN.C", "main.c(12) : error C2065: 'x' : undeclared identifier", 1, "MAIN.C", 12, 0},
      {"MAIN.C", "Warning util.c 40: unused variable", 2, "util.c", 40, 1},
      {"MAIN.C", "There were errors in the build", 0, "", 0, 0},
      {"MAIN.C", "fatal error in line 7", 1, "", 7, 0},
      {"MAIN.C", "fatal error: out of memory", 1, "", 0, 0},
      // A source name is matched as a whole name only.
      {"/src/main.c", "domain.c:3:1: error: 'y' undeclared", 1, "domain.c", 3, 1},
      {"/src/main.c", "main.cpp:9: warning: shadowed", 2, "main.cpp", 9, 1},
      {"/src/main.c", "/src/main.c:8:2: error: expected ';'", 1, "/src/main.c", 8, 0},
      // A count in the text is no line number.
      {"/src/main.c", "collect2: error: ld returned 1 exit status", 1, "", 0, 0},
      {"/src/main.c", "clang: error: linker command failed with exit code 1 (use -v)", 1, "", 0, 0},
  };
  OutputLineParser parser;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parser.Parse(c.source, c.text), c.kind != 0);
    EXPECT_EQ(parser.Kind(), c.kind);
    // For an ordinary line the file and line number are not compared.
    if (c.kind == 0) continue;
    EXPECT_EQ(parser.File(), c.file);
    EXPECT_EQ(parser.Line(), c.line);
    EXPECT_EQ(parser.FromLine(), c.fromLine);
  }
}

TEST(OutputLineParserTest, UserPatternsOfTheOptionsComeFirst) {
  TempFolder temp;
  std::filesystem::create_directories(temp.File("prog"));
  // The parser is not handed these options, so it must reach them by itself; they are filled in
  // before it is made and stay alive while it parses.
  EditorOptions options(temp.File("prog") + "/vexa32");
  options.errorPattern = "^FAIL:";
  options.linePattern = "#[0-9]+";
  OutputLineParser parser;
  // The line contains neither "error" nor "warning", so only the user's pattern can report it. The
  // line pattern matches "#42", from which the number 42 is taken.
  EXPECT_TRUE(parser.Parse("main.c", "FAIL: util.c #42 bad value"));
  EXPECT_EQ(parser.Kind(), OutputLineParser::kError);
  EXPECT_EQ(parser.File(), "util.c");
  EXPECT_EQ(parser.Line(), 42u);
}

}  // namespace
