#include "platform/win/module/WinExec.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "tests/support/ScratchDirectory.h"

namespace fs = std::filesystem;

namespace {

std::string WaitForFile(const std::string& path) {
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!fs::exists(path) && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(WinExec, FindsTheProgramAlongPathInLowerCaseAndPassesWordsWithoutAShell) {
  ScratchDirectory scratch;
  std::string program = scratch.Path() + "/marker";
  std::ofstream(program) << "#!/bin/sh\necho \"$@\" > \"" << scratch.Path() << "/out.tmp\"\n"
                         << "mv \"" << scratch.Path() << "/out.tmp\" \"" << scratch.Path()
                         << "/out\"\n";
  ::chmod(program.c_str(), 0755);
  std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", (scratch.Path() + ":" + path).c_str(), 1);

  EXPECT_GT(win::WinExec("MARKER one $(touch made) two", 9), 31u);
  EXPECT_EQ(WaitForFile(scratch.Path() + "/out"), "one $(touch made) two\n");
  EXPECT_FALSE(fs::exists(scratch.Path() + "/made"));  // no shell read the words
  EXPECT_EQ(win::WinExec("no-such-program-anywhere", 9), 2u);
  EXPECT_EQ(win::WinExec("", 9), 2u);
  ::setenv("PATH", path.c_str(), 1);
}

}  // namespace
