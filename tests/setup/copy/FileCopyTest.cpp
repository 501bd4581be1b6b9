/*
 * Checks that setup::ExpandFile and setup::CopyFileKeepTime either produce a whole destination
 * file or leave the old one as it was. Each test works in a scratch folder of its own, with sample
 * data read from the test data folder or written on the spot. The two failure tests run both
 * functions through one table, as they share a signature and result codes, and then count the
 * folder's entries to show that no partial file stays behind.
 */
#include "setup/copy/FileCopy.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/platform/lz/ScratchFolder.h"

namespace {

using scratch::ReadAll;
using scratch::ScratchFolder;
using scratch::WriteAll;
namespace fs = std::filesystem;

const std::string kData = VEXA_TEST_DATA "/data/";

using CopyFunction = int (*)(const std::string&, const std::string&);
const struct {
  const char* name;
  CopyFunction copy;
} kCopies[] = {{"ExpandFile", setup::ExpandFile}, {"CopyFileKeepTime", setup::CopyFileKeepTime}};

// Counts what lies directly in the folder, subfolders included but not entered, so a stray
// temporary file raises the count by one.
std::size_t EntryCount(const std::string& folder) {
  return static_cast<std::size_t>(
      std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Files may grow only to `bytes` while it lives: writes past it fail short.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    // A write past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with an error that the copy can report.
    previous_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    // Only the soft limit is lowered: a process may raise it again up to the hard limit, which the
    // destructor relies on.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    ::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit saved_{};
  sighandler_t previous_;
};

TEST(FileCopy, ExpandsCompressedAndPassesPlainFiles) {
  ScratchFolder dir;
  std::string original = ReadAll(kData + "readme.txt");
  EXPECT_EQ(setup::ExpandFile(kData + "readme.tx_", dir / "a.txt"), setup::kCopied);
  EXPECT_EQ(setup::ExpandFile(kData + "readme.txt", dir / "b.txt"), setup::kCopied);
  EXPECT_EQ(ReadAll(dir / "a.txt"), original);
  EXPECT_EQ(ReadAll(dir / "b.txt"), original);
  EXPECT_EQ(EntryCount(dir.Path()), 2u);  // no temporary file is left
}

TEST(FileCopy, PlainCopyKeepsTimeAndPermissions) {
  ScratchFolder dir;
  WriteAll(dir / "prog", std::string(200000, 'p'));
  ::chmod((dir / "prog").c_str(), 0755);
  // Two days back, so a copy stamped with the present time would not pass.
  fs::last_write_time(dir / "prog", fs::file_time_type::clock::now() - std::chrono::hours(48));
  WriteAll(dir / "copy", "old contents");
  ASSERT_EQ(setup::CopyFileKeepTime(dir / "prog", dir / "copy"), setup::kCopied);
  EXPECT_EQ(ReadAll(dir / "copy"), ReadAll(dir / "prog"));
  EXPECT_EQ(fs::last_write_time(dir / "copy"), fs::last_write_time(dir / "prog"));
  EXPECT_EQ(fs::status(dir / "copy").permissions() & fs::perms::owner_exec, fs::perms::owner_exec);
  EXPECT_EQ(EntryCount(dir.Path()), 2u);
}

TEST(FileCopy, ReportsEachFailureAndLeavesNoPartialFile) {
  ScratchFolder dir;
  std::string compressed = ReadAll(kData + "readme.tx_");
  // Without its last four bytes the file still opens but ends early, which counts as an unreadable
  // source.
  WriteAll(dir / "cut.tx_", compressed.substr(0, compressed.size() - 4));
  fs::create_directory(dir / "folder");
  for (const auto& c : kCopies) {
    WriteAll(dir / "dest", "keep me");
    EXPECT_EQ(c.copy(dir / "missing", dir / "dest"), setup::kCopySourceUnreadable) << c.name;
    EXPECT_EQ(c.copy(dir / "folder", dir / "dest"), setup::kCopySourceUnreadable) << c.name;
    EXPECT_EQ(c.copy(kData + "readme.txt", dir / "no/such/folder/dest"),
              setup::kCopyDestinationNotWritable)
        << c.name;
    EXPECT_EQ(ReadAll(dir / "dest"), "keep me") << c.name;
  }
  EXPECT_EQ(setup::ExpandFile(dir / "cut.tx_", dir / "dest"), setup::kCopySourceUnreadable);
  EXPECT_EQ(ReadAll(dir / "dest"), "keep me");
  // The three are cut.tx_, folder and dest.
  EXPECT_EQ(EntryCount(dir.Path()), 3u);
}

TEST(FileCopy, AShortWriteFailsAndKeepsTheOldFile) {
  ScratchFolder dir;
  WriteAll(dir / "big", std::string(300000, 'b'));
  for (const auto& c : kCopies) {
    WriteAll(dir / "dest", "keep me");
    int result;
    {
      // With 300000 bytes to copy and 100000 allowed, the copy fails part way. The block lifts the
      // limit before the checks and the next pass.
      FileSizeLimit limit(100000);
      result = c.copy(dir / "big", dir / "dest");
    }
    EXPECT_EQ(result, setup::kCopyDestinationNotWritable) << c.name;
    EXPECT_EQ(ReadAll(dir / "dest"), "keep me") << c.name;
    EXPECT_EQ(EntryCount(dir.Path()), 2u) << c.name;
  }
}

}  // namespace
