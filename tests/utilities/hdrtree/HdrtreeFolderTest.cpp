// hdrtree reads the named file in its own folder and leaves the current
// folder as it found it.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/dos/ChangeDirectory.h"
#include "platform/dos/FullPath.h"
#include "tests/utilities/golden/GoldenWorkspace.h"
#include "utilities/hdrtree/HdrtreeProgram.h"

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

std::string Contents(std::FILE* f) {
  std::fflush(f);
  std::rewind(f);
  std::string text;
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  return text;
}

TEST(HdrtreeFolder, ComesBackToTheStartFolder) {
  golden::Workspace work(std::filesystem::path(VEXA_TEST_DATA) / "files");
  const std::string root = work.Root().string();
  const std::string start = dos::CurrentDirectory();
  ASSERT_TRUE(dos::ChangeDirectory(root + "/sys"));
  struct Case {
    std::string file;
    int status;
  } cases[] = {
      {"../sub/m.c", HdrtreeProgram::kListed},
      {root + "/sub/m.c", HdrtreeProgram::kListed},
      {"../nodir/m.c", HdrtreeProgram::kOpenFailed},
      {"../sub/none.c", HdrtreeProgram::kOpenFailed},
  };
  for (const Case& c : cases) {
    std::unique_ptr<std::FILE, FileCloser> out(std::tmpfile());
    ASSERT_TRUE(out);
    HdrtreeProgram program(out.get());
    EXPECT_EQ(program.Run({"-f", c.file}), c.status) << c.file;
    EXPECT_EQ(dos::CurrentDirectory(), root + "/sys") << c.file;
    if (c.status == HdrtreeProgram::kListed) {
      EXPECT_NE(Contents(out.get()).find("#include \"local.h\""), std::string::npos) << c.file;
    }
  }
  dos::ChangeDirectory(start);
}

}  // namespace
