#include "setup/copy/InstallPaths.h"

#include <gtest/gtest.h>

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
      {"/opt/vexa/", "MACROS/EXAMPLES", "EXAMPLES/sort.qm", "/opt/vexa/MACROS/EXAMPLES/EXAMPLES/sort.qm"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(setup::DestinationPath(c.installDir, c.subDirectory, c.fileName), c.destination) << c.destination;
  EXPECT_EQ(setup::SourcePath("/media/disk1/", "HELP/VEXA.HLP"), "/media/disk1/HELP/VEXA.HLP");
  EXPECT_EQ(setup::SourcePath("/media/disk1", "README.TXT"), "/media/disk1/README.TXT");
}

}  // namespace
