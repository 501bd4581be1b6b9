// Wildcards, path splitting and full paths.
#include <gtest/gtest.h>

#include "platform/dos/FullPath.h"
#include "platform/dos/PathSplit.h"
#include "platform/dos/Wildcard.h"
#include "tests/platform/dos/TempFolder.h"

namespace {

TEST(Wildcard, MatchesCaseBlindWithStarAndQuestionMark) {
  struct Row {
    const char* pattern;
    const char* name;
    bool matches;
  };
  const Row rows[] = {
      {"*.BND", "mykeys.bnd", true},
      {"*.bnd", "mykeys.bndx", false},
      {"a?c", "ABC", true},
      {"a?c", "ac", false},
      {"*", "anything.txt", true},
      {"*.*", "README", true},
      {"*.*", "a.b", true},
      {"x*.*", "readme", false},
      {"*a*b*", "xxaxxbxx", true},
      {"*a*b", "xxaxxbxxc", false},
      {"", "", true},
      {"f??.txt", "foo.txt", true},
      {"*.", "README", true},
      {"*.", "a.b", false},
      {"readme.", "README", true},
      {"*.", "trail.", true},
  };
  for (const Row& row : rows)
    EXPECT_EQ(dos::MatchWildcard(row.pattern, row.name), row.matches)
        << row.pattern << " " << row.name;
  EXPECT_TRUE(dos::HasWildcards("src/*.c"));
  EXPECT_FALSE(dos::HasWildcards("src/a.c"));
}

TEST(PathSplit, SplitsAndJoins) {
  struct Row {
    const char* path;
    const char* dir;
    const char* name;
    const char* ext;
  };
  const Row rows[] = {
      {"/usr/include/stdio.h", "/usr/include/", "stdio", ".h"},
      {"a.tar.gz", "", "a.tar", ".gz"},
      {"src/", "src/", "", ""},
      {"/", "/", "", ""},
      {".profile", "", ".profile", ""},
      {"dir.d/file", "dir.d/", "file", ""},
      {"../x", "../", "x", ""},
      {"..", "", "..", ""},
  };
  for (const Row& row : rows) {
    const dos::PathSplit parts = dos::SplitPath(row.path);
    EXPECT_EQ(parts.drive, "");
    EXPECT_EQ(parts.dir, row.dir) << row.path;
    EXPECT_EQ(parts.name, row.name) << row.path;
    EXPECT_EQ(parts.ext, row.ext) << row.path;
    EXPECT_EQ(dos::MakePath(parts.drive, parts.dir, parts.name, parts.ext), row.path);
  }
  EXPECT_EQ(dos::MakePath("", "/tmp", "x", "txt"), "/tmp/x.txt");
}

TEST(FullPath, RemovesDotSegmentsByText) {
  struct Row {
    const char* path;
    const char* full;
  };
  const Row rows[] = {
      {"/a/b/../c/./f.txt", "/a/c/f.txt"},
      {"/a//b/", "/a/b/"},
      {"/..", "/"},
      {"/a.b/../c", "/c"},
      {"/x/y/..", "/x"},
  };
  for (const Row& row : rows) EXPECT_EQ(dos::FullPath(row.path), row.full) << row.path;
}

TEST(FullPath, TakesRelativePathsFromTheCurrentFolder) {
  TempFolder folder;
  const CurrentFolder inside(folder.Path());
  const std::string here = dos::CurrentDirectory();
  EXPECT_EQ(here, std::filesystem::canonical(folder.Path()).string());
  EXPECT_EQ(dos::FullPath("sub/../f.txt"), here + "/f.txt");
  EXPECT_EQ(dos::FullPath(""), here);
}

}  // namespace
