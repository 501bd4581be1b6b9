/*
 * Checks how the installer joins folder and file names into source and destination paths, and that
 * a path running through a symbolic link comes back as an empty string. One test compares joined
 * strings; the other builds real links in a scratch folder.
 */
#include "setup/copy/InstallPaths.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/platform/lz/ScratchFolder.h"

namespace {

TEST(InstallPaths, PlacesFilesBelowTheInstallDirectory) {
  const struct {
    const char* installDir;
    const char* subDirectory;
    const char* fileName;
    const char* destination;
  } cases[] = {
      {"/opt/vexa", ".", "vexa32", "/opt/vexa/vexa32"},
      {"/opt/vexa/", ".", "vexa32", "/opt/vexa/vexa32"},
      {"/opt/vexa", "", "vexa32", "/opt/vexa/vexa32"},
      {"/opt/vexa", "HELP", "VEXA.HLP", "/opt/vexa/HELP/VEXA.HLP"},
      {"/opt/vexa/", "MACROS/EXAMPLES", "EXAMPLES/sort.qm",
       "/opt/vexa/MACROS/EXAMPLES/EXAMPLES/sort.qm"},
  };
  // A subdirectory of "." or "" adds nothing, and a trailing slash is not doubled. Folders within
  // the file name are kept, so EXAMPLES appears twice in the last row.
  for (const auto& c : cases)
    EXPECT_EQ(setup::DestinationPath(c.installDir, c.subDirectory, c.fileName), c.destination)
        << c.destination;
  EXPECT_EQ(setup::SourcePath("/media/disk1/", "HELP/VEXA.HLP"), "/media/disk1/HELP/VEXA.HLP");
  EXPECT_EQ(setup::SourcePath("/media/disk1", "README.TXT"), "/media/disk1/README.TXT");
}

// A link in the distribution or in an old installation must not lead a copy
// out of its folder.
TEST(InstallPaths, RefusesPathsThroughSymbolicLinks) {
  namespace fs = std::filesystem;
  scratch::ScratchFolder dir;
  fs::create_directory(dir / "HELP");
  fs::create_directory_symlink("/etc", dir / "BIN");
  fs::create_symlink("/etc/passwd", dir / "README.TXT");
  EXPECT_EQ(setup::SourcePath(dir.Path(), "README.TXT"), "");
  EXPECT_EQ(setup::SourcePath(dir.Path(), "BIN/passwd"), "");
  // VEXA.HLP was never created, so a missing last part is no reason to refuse.
  EXPECT_EQ(setup::SourcePath(dir.Path(), "HELP/VEXA.HLP"), dir / "HELP/VEXA.HLP");
  EXPECT_EQ(setup::DestinationPath(dir.Path(), "BIN", "vexa32"), "");
  // The link is also caught when it arrives with the file name.
  EXPECT_EQ(setup::DestinationPath(dir.Path(), ".", "BIN/vexa32"), "");
  EXPECT_EQ(setup::DestinationPath(dir.Path(), "HELP", "VEXA.HLP"), dir / "HELP/VEXA.HLP");
}

}  // namespace
