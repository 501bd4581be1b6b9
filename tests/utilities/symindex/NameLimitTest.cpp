// The limit on file names: flags never count against it, and the names past it
// are reported and make the run fail after the first ones were indexed.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/ScratchDirectory.h"
#include "utilities/symindex/SymindexProgram.h"

namespace {

std::string Contents(std::FILE* file) {
  std::rewind(file);
  std::string text;
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
    text.append(buffer, got);
  return text;
}

std::size_t Lines(const std::string& text) {
  std::size_t count = 0;
  for (const char c : text) count += c == '\n';
  return count;
}

TEST(SymindexNameLimit, FlagsTakeNoRoomAndNamesPastTheLimitFail) {
  ScratchDirectory folder;
  ASSERT_FALSE(folder.Path().empty());
  const std::size_t kFiles = SymindexProgram::kMaxNames + 3;
  std::vector<std::string> args = {"-s", "-t", "-v"};
  for (std::size_t i = 0; i < kFiles; ++i) {
    args.push_back(folder.Path() + "/f" + std::to_string(i) + ".c");
    std::ofstream(args.back()) << "int f" << i << "(void)\n{\n}\n";
  }
  for (const std::size_t names : {SymindexProgram::kMaxNames, kFiles}) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    const std::vector<std::string> run(args.begin(), args.begin() + 3 + names);
    const int status = SymindexProgram(out, err).Run(run);
    const std::string tags = Contents(out), errors = Contents(err);
    EXPECT_EQ(Lines(tags), SymindexProgram::kMaxNames) << names;
    EXPECT_NE(tags.find("function: f999 "), std::string::npos);
    if (names == SymindexProgram::kMaxNames) {
      EXPECT_EQ(status, SymindexProgram::kIndexed);
      EXPECT_EQ(errors, "");
    } else {
      EXPECT_EQ(status, SymindexProgram::kTooManyNames);
      EXPECT_EQ(Lines(errors), 3u);
      EXPECT_NE(errors.find("/f1002.c: not indexed, more than 1000 files\n"), std::string::npos);
      EXPECT_EQ(tags.find("function: f1000 "), std::string::npos);
    }
    std::fclose(out);
    std::fclose(err);
  }
}

}  // namespace
