#include "editor/document/files/DirectoryGuard.h"

#include "tests/editor/document/files/TempFolder.h"

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(DirectoryGuardTest, ChangesForItsLifetime) {
  TempFolder temp;
  std::filesystem::create_directories(temp.File("sub/deeper"));
  const auto before = std::filesystem::current_path();
  struct Case {
    std::string path;
    bool changed;
    std::string inside;
  };
  const Case cases[] = {
      {temp.File("sub"), true, temp.File("sub")},
      {temp.File("sub/"), true, temp.File("sub")},
      {temp.File("sub/deeper/../."), true, temp.File("sub")},
      {"/", true, "/"},
      {temp.File("missing"), false, before.string()},
      {"", false, before.string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    {
      DirectoryGuard guard(c.path.c_str());
      EXPECT_EQ(guard.Changed(), c.changed);
      EXPECT_EQ(std::filesystem::current_path(), c.inside);
    }
    EXPECT_EQ(std::filesystem::current_path(), before);
  }
  DirectoryGuard none(nullptr);
  EXPECT_FALSE(none.Changed());
}

// Started from a folder that has since been removed, the guard still changes
// and comes back to it.
TEST(DirectoryGuardTest, ComesBackToARemovedFolder) {
  TempFolder temp;
  std::filesystem::create_directories(temp.File("gone"));
  std::filesystem::create_directories(temp.File("target"));
  const auto before = std::filesystem::current_path();
  struct stat gone = {};
  ASSERT_EQ(stat(temp.File("gone").c_str(), &gone), 0);
  ASSERT_EQ(chdir(temp.File("gone").c_str()), 0);
  ASSERT_EQ(rmdir(temp.File("gone").c_str()), 0);
  {
    DirectoryGuard guard(temp.File("target").c_str());
    EXPECT_TRUE(guard.Changed());
    EXPECT_EQ(std::filesystem::current_path(), temp.File("target"));
  }
  struct stat here = {};
  EXPECT_EQ(stat(".", &here), 0);
  EXPECT_EQ(here.st_ino, gone.st_ino);
  std::filesystem::current_path(before);
}

}  // namespace
