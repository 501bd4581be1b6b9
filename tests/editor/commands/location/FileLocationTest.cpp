/*
 * Looks files up by name through LocateFile and opens them through OpenLocatedFile, over a small
 * tree of empty files in a temporary folder. The fixture builds the tree and points INCLUDE into
 * it, and a DirectoryGuard is given the work folder the relative names are expected in. The tests
 * then check which place a name is found in, how the result is cut to its buffer and what reaches
 * the frame.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <string>

#include "editor/commands/location/FileLocation.h"
#include "editor/document/files/DirectoryGuard.h"
#include "tests/editor/commands/CommandsFixture.h"

namespace {

class Locate : public CommandsTest {
 protected:
  void SetUp() override {
    CommandsTest::SetUp();
    root_ = temp_.Path();
    for (const char* folder : {"/work/sub", "/given/sub", "/path1", "/path2", "/include", "/abs"})
      std::filesystem::create_directories(root_ + folder);
    for (const char* file : {"/work/here.c", "/work/sub/x.c", "/given/in-given.c",
                             "/path2/on-path.h", "/include/inc.h", "/abs/full.c"})
      TempFolder::Write(root_ + file, "");
    // INCLUDE belongs to the whole process, so the old value is kept for TearDown to put back.
    if (const char* include = std::getenv("INCLUDE")) savedInclude_ = include;
    setenv("INCLUDE", (root_ + "/include").c_str(), 1);
  }
  void TearDown() override {
    if (savedInclude_.empty())
      unsetenv("INCLUDE");
    else
      setenv("INCLUDE", savedInclude_.c_str(), 1);
    CommandsTest::TearDown();
  }

  std::string root_;
  std::string savedInclude_;
};

}  // namespace

TEST_F(Locate, EachPlaceInTurn) {
  DirectoryGuard guard((root_ + "/work").c_str());
  const std::string given = root_ + "/given/sub/..";
  // A relative name whose folder is missing is tried again by its last part: nosuch/here.c gives
  // work/here.c. An absolute name is not, even with /work on the search path. When nothing is
  // found, the result is the name itself.
  struct Case {
    std::string name;
    const char* directory;
    std::string searchPath;
    int searchInclude;
    int found;
    std::string result;
  } cases[] = {
      {root_ + "/abs/full.c", nullptr, "", 0, 1, root_ + "/abs/full.c"},
      {root_ + "/abs/here.c", nullptr, root_ + "/work", 1, 0, root_ + "/abs/here.c"},
      {"in-given.c", given.c_str(), "", 0, 1, root_ + "/given/in-given.c"},
      {"in-given.c", "", "", 0, 0, "in-given.c"},
      {"sub/x.c", nullptr, "", 0, 1, root_ + "/work/sub/x.c"},
      {"sub\\x.c", nullptr, "", 0, 1, root_ + "/work/sub/x.c"},
      {"nosuch/here.c", nullptr, "", 0, 1, root_ + "/work/here.c"},
      {"here.c", root_.c_str(), "", 0, 1, root_ + "/work/here.c"},
      {"on-path.h", nullptr, root_ + "/path1:" + root_ + "/path2", 0, 1,
       root_ + "/path2/on-path.h"},
      {"on-path.h", nullptr, "", 1, 0, "on-path.h"},
      {"inc.h", nullptr, "", 0, 0, "inc.h"},
      {"inc.h", nullptr, "", 1, 1, root_ + "/include/inc.h"},
  };
  for (const Case& c : cases) {
    options_->defaultSearchPath = c.searchPath;
    options_->searchInclude = c.searchInclude;
    // LocateFile turns backslashes into slashes in the caller's own string, so it gets a writable
    // copy.
    std::string name = c.name;
    char result[256] = "";
    EXPECT_EQ(LocateFile(name.data(), c.directory, result, sizeof result), c.found) << c.name;
    EXPECT_EQ(std::string(result), c.result) << c.name;
    EXPECT_EQ(name.find('\\'), std::string::npos) << c.name;
  }
  // The later cases have an empty search path, and qPath still holds the last one that was not
  // empty.
  EXPECT_STREQ(std::getenv("qPath"), (root_ + "/path1:" + root_ + "/path2").c_str());
}

TEST_F(Locate, ResultIsCutToItsBufferAndOpened) {
  DirectoryGuard guard((root_ + "/work").c_str());
  std::string name = "here.c";
  // Seven bytes for the result hold six characters and the terminator; a cut result still counts
  // as found.
  char small[9];
  std::memset(small, '#', sizeof small);
  char* buffer = small + 1;  // a guard byte on each side
  EXPECT_EQ(LocateFile(name.data(), nullptr, buffer, 7), 1);
  EXPECT_EQ(std::string(buffer), (root_ + "/work/here.c").substr(0, 6));
  EXPECT_EQ(small[0], '#');
  EXPECT_EQ(small[8], '#');

  EXPECT_EQ(OpenLocatedFile("sub/x.c", nullptr, 12, 1), 1);
  EXPECT_EQ(frame_.opened, (std::vector<FakeFrame::Opened>{{root_ + "/work/sub/x.c", 12, 1}}));
  // A file that is not found returns 0 and opens nothing, so the count stays at 1.
  EXPECT_EQ(OpenLocatedFile("missing.c", nullptr, 1, 0), 0);
  EXPECT_EQ(frame_.opened.size(), 1u);
}
