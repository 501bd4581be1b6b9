#include "editor/document/files/PathParts.h"

#include <gtest/gtest.h>

namespace {

TEST(PathPartsTest, SplitsAndNormalises) {
  struct Case {
    const char* path;
    const char* directory;
    const char* name;
    const char* extension;
    const char* fullPath;
    std::uint32_t flags;
  };
  const Case cases[] = {
      {"/a/b/../c/./f.txt", "/a/c/", "f", ".txt", "/a/c/f.txt", 15},
      // A dot inside a name does not stop the clean-up of the later segments.
      {"/a.b/../f.txt", "/", "f", ".txt", "/f.txt", 15},
      {"/a/./b/./../c/d/../../e/x", "/a/e/", "x", "", "/a/e/x", 7},
      {"/../../x.c", "/", "x", ".c", "/x.c", 15},
      {"/a//b///f.h", "/a/b/", "f", ".h", "/a/b/f.h", 15},
      {"rel/../../up/f.h", "../up/", "f", ".h", "../up/f.h", 14},
      {"./f.tar.gz", "", "f.tar", ".gz", "f.tar.gz", 12},
      {"f", "", "f", "", "f", 4},
      {".profile", "", ".profile", "", ".profile", 4},
      {"/a/b/", "/a/b/", "", "", "/a/b/", 3},
      {"/a/b/..", "/a/", "", "", "/a/", 3},
      {"/", "/", "", "", "/", 3},
      {"", "", "", "", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    PathParts parts;
    parts.name = "stale";
    ParsePath(parts, c.path);
    EXPECT_EQ(parts.directory, c.directory);
    EXPECT_EQ(parts.name, c.name);
    EXPECT_EQ(parts.extension, c.extension);
    EXPECT_EQ(parts.nameAndExtension, std::string(c.name) + c.extension);
    EXPECT_EQ(parts.fullPath, c.fullPath);
    EXPECT_EQ(parts.driveAndDirectory, c.directory);
    EXPECT_EQ(parts.drive, "");
    EXPECT_EQ(parts.flags, c.flags);
  }
}

TEST(PathPartsTest, RemoveDotSegmentTellsWhetherItChanged) {
  std::string clean = "/a/b/";
  EXPECT_EQ(RemoveDotSegment(clean), 0);
  std::string dotted = "/a/./b/../";
  EXPECT_EQ(RemoveDotSegment(dotted), 1);
  EXPECT_EQ(dotted, "/a/");
  EXPECT_EQ(RemoveDotSegment(dotted), 0);  // nothing is left for a second pass
}

}  // namespace
