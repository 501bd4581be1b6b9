// The directory search and the search along PATH-style lists.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/dos/FileFinder.h"
#include "platform/dos/FullPath.h"
#include "platform/dos/SearchPath.h"
#include "tests/platform/dos/TempFolder.h"

namespace {

std::vector<std::string> FoundPaths(const std::string& pattern,
                                    unsigned attributes = dos::kAttrNormal) {
  std::vector<std::string> paths;
  dos::FileFinder finder;
  for (bool found = finder.FindFirst(pattern, attributes); found; found = finder.FindNext())
    paths.push_back(finder.Found().path);
  return paths;
}

TEST(FileFinder, FindsSortedCaseBlindKeepingTheFolder) {
  TempFolder folder;
  folder.Write("keys/b.BND", "12345");
  folder.Write("keys/A.bnd", "");
  folder.Write("keys/c.txt", "");
  folder.Write("keys/.hidden.bnd", "");
  folder.Write("keys/sub.bnd/x", "");
  const std::string keys = folder.Slash() + "keys/";

  EXPECT_EQ(FoundPaths(keys + "*.bnd"), (std::vector<std::string>{keys + "A.bnd", keys + "b.BND"}));
  EXPECT_EQ(FoundPaths(keys + "*.bnd", dos::kAttrSubdir | dos::kAttrHidden),
            (std::vector<std::string>{keys + ".hidden.bnd", keys + "A.bnd", keys + "b.BND",
                                      keys + "sub.bnd"}));
  EXPECT_EQ(FoundPaths(keys + ".h*"), (std::vector<std::string>{keys + ".hidden.bnd"}));
  EXPECT_TRUE(FoundPaths(keys + "*.none").empty());
  EXPECT_TRUE(FoundPaths(folder.Slash() + "missing/*").empty());

  dos::FileFinder finder;
  ASSERT_TRUE(finder.FindFirst(keys + "B.*"));
  EXPECT_EQ(finder.Found().name, "b.BND");
  EXPECT_EQ(finder.Found().size, 5u);
  EXPECT_FALSE(finder.FindNext());
  EXPECT_EQ(finder.Found().name, "b.BND");
}

TEST(FileFinder, SearchesTheCurrentFolderWithoutADirectoryPart) {
  TempFolder folder;
  folder.Write("one.txt", "");
  const CurrentFolder inside(folder.Path());
  EXPECT_EQ(FoundPaths("*.TXT"), (std::vector<std::string>{"one.txt"}));
}

TEST(FileFinder, ListsADanglingLinkAsAFile) {
  TempFolder folder;
  std::filesystem::create_symlink("nowhere.txt", folder.Path() / "link.txt");
  EXPECT_EQ(FoundPaths(folder.Slash() + "*.txt"),
            (std::vector<std::string>{folder.Slash() + "link.txt"}));
}

class SearchPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    here_ = folder_.Write("work/local.h", "");
    first_ = folder_.Write("inc1/sys/Types.h", "");
    second_ = folder_.Write("inc2/common.h", "");
    folder_.Write("inc2/local.h", "");
    folder_.Write("inc2/sub.h/x", "");
    list_ = folder_.Slash() + "missing;" + folder_.Slash() + "inc1::" + folder_.Slash() + "inc2/";
  }

  TempFolder folder_;
  std::string here_, first_, second_, list_;
};

TEST_F(SearchPathTest, LooksInTheCurrentFolderThenAlongTheList) {
  const CurrentFolder inside(folder_.Path() / "work");
  EXPECT_EQ(dos::SearchPathList("local.h", list_), dos::FullPath(here_));
  EXPECT_EQ(dos::SearchPathList("common.h", list_), dos::FullPath(second_));
  EXPECT_EQ(dos::SearchPathList("SYS/types.H", list_), dos::FullPath(first_));
  EXPECT_EQ(dos::SearchPathList("sub.h", list_), "") << "a folder is not a file";
  EXPECT_EQ(dos::SearchPathList("none.h", list_), "");
  EXPECT_EQ(dos::SearchPathList(second_, ""), dos::FullPath(second_));
  EXPECT_EQ(dos::SearchPathList(folder_.Slash() + "work/none.h", list_), "");
}

TEST_F(SearchPathTest, ReadsTheListFromAnEnvironmentVariable) {
  const CurrentFolder inside(folder_.Path() / "work");
  setenv("VEXA_TEST_INCLUDE", list_.c_str(), 1);
  EXPECT_EQ(dos::SearchEnvironment("common.h", "VEXA_TEST_INCLUDE"), dos::FullPath(second_));
  unsetenv("VEXA_TEST_INCLUDE");
  EXPECT_EQ(dos::SearchEnvironment("common.h", "VEXA_TEST_INCLUDE"), "");
  EXPECT_EQ(dos::SearchEnvironment("local.h", "VEXA_TEST_INCLUDE"), dos::FullPath(here_));
}

}  // namespace
