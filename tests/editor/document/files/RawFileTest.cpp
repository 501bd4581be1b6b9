#include "editor/document/files/RawFile.h"

#include "tests/editor/document/files/TempFolder.h"

#include <unistd.h>

namespace {

TEST(RawFileTest, OpenFailureKeepsTheSystemText) {
  TempFolder temp;
  RawFile file(temp.File("missing"));
  EXPECT_EQ(file.Exists(), 0);
  EXPECT_EQ(file.Open(RawFile::kReadOnly, 0), 0);
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(file.ErrorText(), "No such file or directory");
  EXPECT_EQ(file.Close(true), 0);
  RawFile folder(temp.Path());
  EXPECT_EQ(folder.Open(RawFile::kReadOnly, 0), 0);
  EXPECT_FALSE(folder.IsOpen());
  EXPECT_EQ(folder.ErrorText(), "Is a directory");
  ASSERT_EQ(file.Create(), 1);
  EXPECT_EQ(file.ErrorText(), "");
  EXPECT_EQ(file.Exists(), 1);
}

TEST(RawFileTest, CloseCutsOnlyFilesOpenedForWriting) {
  struct Case {
    const char* name;
    int flags;
    bool truncate;
    std::string expected;
  };
  const std::string original(30, 'o');
  const Case cases[] = {
      {"write, cut", O_WRONLY, true, std::string(10, 'w')},
      {"read-write, cut", O_RDWR, true, std::string(10, 'w')},
      {"write, no cut", O_WRONLY, false, std::string(10, 'w') + std::string(20, 'o')},
      {"read only", O_RDONLY, true, original},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder temp;
    temp.Write("f", original);
    RawFile file(temp.File("f"));
    ASSERT_EQ(file.Open(c.flags, 0), 1);
    if ((c.flags & O_ACCMODE) != O_RDONLY)
      ASSERT_EQ(write(file.Handle(), std::string(10, 'w').data(), 10), 10);
    else
      ASSERT_EQ(lseek(file.Handle(), 10, SEEK_SET), 10);
    EXPECT_EQ(file.Close(c.truncate), 1);
    EXPECT_EQ(temp.Read("f"), c.expected);
  }
}

TEST(RawFileTest, DestructorCutsAWrittenFileButNeverARead) {
  TempFolder temp;
  temp.Write("w", std::string(30, 'o'));
  temp.Write("r", std::string(30, 'o'));
  {
    RawFile written(temp.File("w"));
    RawFile read(temp.File("r"));
    ASSERT_EQ(written.Open(O_WRONLY, 0), 1);
    ASSERT_EQ(read.Open(RawFile::kReadOnly, 0), 1);
    ASSERT_EQ(write(written.Handle(), "12345", 5), 5);
    ASSERT_EQ(lseek(read.Handle(), 5, SEEK_SET), 5);
  }
  EXPECT_EQ(temp.Read("w"), "12345");
  EXPECT_EQ(temp.Read("r"), std::string(30, 'o'));
}

}  // namespace
