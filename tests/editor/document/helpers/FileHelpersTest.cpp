#include "editor/document/helpers/FileHelpers.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "editor/document/files/DirectoryGuard.h"
#include "tests/editor/document/helpers/HelpersFixture.h"

using FileHelpers = HelpersFixture;

namespace {
void MakeFile(const std::string& path, bool executable) {
  TempFolder::Write(path, "#!/bin/sh\n");
  chmod(path.c_str(), executable ? 0755 : 0644);
}
}  // namespace

TEST_F(FileHelpers, FindProgramOnPathSearchesOnlyPath) {
  std::filesystem::create_directories(temp_.File("bin"));
  std::filesystem::create_directories(temp_.File("work"));
  MakeFile(temp_.File("bin/Make"), true);
  MakeFile(temp_.File("bin/notes"), false);
  MakeFile(temp_.File("work/planted"), true);
  std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", ("::.:" + temp_.File("bin")).c_str(), 1);
  DirectoryGuard inWork(temp_.File("work").c_str());

  struct Case {
    std::string name;
    int found;
    std::string result;
  } cases[] = {
      {"Make", 1, temp_.File("bin/Make")},  // case kept, no extension added
      {"make", 0, "make"},
      {"notes", 0, "notes"},          // not executable
      {"planted", 0, "planted"},      // the current folder is not searched
      {"./planted", 1, "./planted"},  // a name with a slash stands as it is
      {temp_.File("bin/Make"), 1, temp_.File("bin/Make")},
      {"", 0, ""},
  };
  for (Case& c : cases) {
    std::string name = c.name;
    EXPECT_EQ(FindProgramOnPath(name), c.found) << c.name;
    EXPECT_EQ(name, c.result);
  }
  setenv("PATH", savedPath.c_str(), 1);
}

TEST_F(FileHelpers, QualifyFileNameGivesTheCanonicalPathWithItsCase) {
  std::filesystem::create_directories(temp_.File("Src/Sub"));
  std::filesystem::create_directory_symlink(temp_.File("Src"), temp_.File("link"));
  std::string base = std::filesystem::canonical(temp_.Path()).string();
  DirectoryGuard here(temp_.File("Src").c_str());
  struct Case {
    const char* name;
    std::string expected;
  } cases[] = {{"Main.C", base + "/Src/Main.C"},
               {"Sub/../New File.txt", base + "/Src/New File.txt"},
               {"../link/Sub", base + "/Src/Sub"}};
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(QualifyFileName(out, c.name), 1) << c.name;
    EXPECT_EQ(out, c.expected);
  }
  std::string out = "unchanged";
  EXPECT_EQ(QualifyFileName(out, ""), 0);
  EXPECT_EQ(out, "unchanged");
  EXPECT_EQ(IsValidFileName(std::string(256, 'n').c_str()), 0);
  EXPECT_EQ(IsValidFileName("no/such/file/needed.c"), 1);
}

TEST_F(FileHelpers, HandlesAndModulePath) {
  int handle = OpenFileHandle(temp_.File("new.dat").c_str(), O_RDWR | O_CREAT);
  ASSERT_GT(handle, 0);
  EXPECT_EQ(write(handle, "x", 1), 1);
  CloseFileHandle(handle);
  EXPECT_EQ(OpenFileHandle(temp_.File("missing/none").c_str(), O_RDONLY), 0);

  std::string path = GetModulePath();
  EXPECT_EQ(path.substr(path.rfind('/') + 1), "editor_document_test");
  char small[4];
  EXPECT_EQ(GetModulePath(small, sizeof small), 3);
  EXPECT_EQ(std::string(small), path.substr(0, 3));
}
