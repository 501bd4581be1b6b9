/*
 * Checks IsSystemFolder against a table of path spellings and against a symbolic link made on
 * disk, so that both the text of a path and where it really leads are covered.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "platform/win/files/UserConfigFolder.h"
#include "tests/platform/win/TempFolder.h"

TEST(SystemFolder, UsrAndOptAndWhatIsBelowThemWhateverTheSpelling) {
  struct Case {
    const char* folder;
    bool system;
  };
  // Names match by whole component from the root: /usrx and /home/usr fail, and so does the
  // relative usr/lib/vexa.
  for (const Case& c : {Case{"/usr", true}, Case{"/usr/", true}, Case{"/usr/lib/vexa/", true},
                        Case{"/usr/local/lib/vexa", true}, Case{"/opt/vexa/", true},
                        Case{"/tmp/../usr/lib/vexa/", true}, Case{"//usr/lib", true},
                        Case{"/usrx/lib/vexa/", false}, Case{"/optional/vexa", false},
                        Case{"/home/usr/vexa/", false}, Case{"/", false}, Case{"", false},
                        Case{"usr/lib/vexa", false}})
    EXPECT_EQ(win::IsSystemFolder(c.folder), c.system) << c.folder;
}

TEST(SystemFolder, ALinkIntoASystemFolderIsOne) {
  TempFolder temp;
  ASSERT_EQ(symlink("/usr/lib", temp.File("lib").c_str()), 0);
  // The link's target decides, not the temporary folder's own name.
  EXPECT_TRUE(win::IsSystemFolder(temp.File("lib/vexa/")));
  EXPECT_FALSE(win::IsSystemFolder(temp.Path()));
}
