/*
 * Checks the registry calls, which keep their keys in a file below XDG_CONFIG_HOME. The fixture
 * points that variable at a fresh TempFolder before each test and puts the old state back
 * afterwards, so the user's own registry file stays out of it. Query turns a lookup into a string
 * that can be compared directly. Beyond plain setting and reading, the tests cover characters that
 * could upset the file format, two processes writing at once, and a damaged file.
 */
#include "platform/win/registry/Registry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/platform/win/ConcurrentWriters.h"
#include "tests/platform/win/TempFolder.h"

using namespace win;

namespace {

// Points the registry at a private folder for the test's lifetime.
class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // Copied at once, because the setenv below may invalidate the pointer from getenv.
    saved_ = old ? old : "";
    // Tells an unset variable from an empty one, so that TearDown can restore either exactly.
    hadOld_ = old != nullptr;
    setenv("XDG_CONFIG_HOME", temp_.Path().c_str(), 1);
  }
  void TearDown() override {
    if (hadOld_)
      setenv("XDG_CONFIG_HOME", saved_.c_str(), 1);
    else
      unsetenv("XDG_CONFIG_HOME");
  }
  static std::string Query(HKEY key, const char* subKey) {
    char buffer[256];
    LONG size = sizeof buffer;
    if (RegQueryValue(key, subKey, buffer, &size) != ERROR_SUCCESS) return "<none>";
    return buffer;
  }
  TempFolder temp_;
  std::string saved_;
  bool hadOld_ = false;
};

}  // namespace

TEST_F(RegistryTest, SetsAndQueriesDefaultValuesOfSubKeys) {
  EXPECT_EQ(RegistryFilePath(), temp_.Path() + "/vexa/registry");
  HKEY load;
  ASSERT_EQ(RegCreateKey(HKEY_CLASSES_ROOT, "Load", &load), ERROR_SUCCESS);
  // The length is passed once as 0 and once as 2, and in both cases the whole text is stored.
  EXPECT_EQ(RegSetValue(load, "FileName", REG_SZ, "/src/a b.c", 0), ERROR_SUCCESS);
  EXPECT_EQ(RegSetValue(load, "FileLine", REG_SZ, "12", 2), ERROR_SUCCESS);
  EXPECT_EQ(RegSetValue(load, "Bad", 7, "x", 1), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(RegCloseKey(load), ERROR_SUCCESS);
  // A closed handle is remembered as invalid, so a second close is reported and does no harm.
  EXPECT_EQ(RegCloseKey(load), ERROR_INVALID_HANDLE);

  HKEY opened;
  ASSERT_EQ(RegOpenKey(HKEY_CLASSES_ROOT, "load", &opened), ERROR_SUCCESS);  // names are case-blind
  EXPECT_EQ(Query(opened, "FILENAME"), "/src/a b.c");
  EXPECT_EQ(Query(opened, "FileLine"), "12");
  EXPECT_EQ(Query(opened, nullptr), "");  // a key without a value reads as empty
  EXPECT_EQ(Query(opened, "Nothing"), "<none>");
  char tiny[4];
  LONG size = sizeof tiny;
  EXPECT_EQ(RegQueryValue(opened, "FileName", tiny, &size), ERROR_MORE_DATA);
  // On ERROR_MORE_DATA the size comes back as the room needed: 10 characters and the NUL.
  EXPECT_EQ(size, 11);
  RegCloseKey(opened);

  EXPECT_EQ(RegOpenKey(HKEY_CLASSES_ROOT, "VexaEditor", &opened), ERROR_FILE_NOT_FOUND);
  // Sets a value four levels deep although not even the first level exists; the keys on the way
  // are created.
  EXPECT_EQ(RegSetValue(HKEY_CLASSES_ROOT, "VexaEditor\\shell\\open\\ddeexec", REG_SZ,
                        "[open(\"%1\")]", 0),
            ERROR_SUCCESS);
  EXPECT_EQ(Query(HKEY_CLASSES_ROOT, "VexaEditor\\shell\\open\\ddeexec"), "[open(\"%1\")]");
  ASSERT_EQ(RegOpenKey(HKEY_CLASSES_ROOT, "VexaEditor\\shell", &opened),
            ERROR_SUCCESS);  // parents exist
  RegCloseKey(opened);
}

TEST_F(RegistryTest, ValuesWithLineBreaksAndSeparatorsSurviveTheFile) {
  // Holds an equals sign, a percent sign and line breaks, and the key name has an equals sign too.
  // Each could be taken for syntax in a file of name=value lines.
  const char* value = "a=b%c\nline\r\ttab";
  EXPECT_EQ(RegSetValue(HKEY_CLASSES_ROOT, "Odd=Name", REG_SZ, value, 0), ERROR_SUCCESS);
  EXPECT_EQ(Query(HKEY_CLASSES_ROOT, "Odd=Name"), value);
}

TEST_F(RegistryTest, TwoProcessesWritingAtOnceLoseNothing) {
  constexpr int kWriters = 2, kKeys = 40;
  EXPECT_TRUE(RunConcurrentWriters(kWriters, [](int w) {
    bool written = true;
    for (int k = 0; k < kKeys; ++k) {
      // The name is also stored as the value, so the check below notices a value that ended up
      // under the wrong key as well as a lost one.
      std::string name = "Writer" + std::to_string(w) + "\\Key" + std::to_string(k);
      written =
          RegSetValue(HKEY_CLASSES_ROOT, name.c_str(), REG_SZ, name.c_str(), 0) == ERROR_SUCCESS &&
          written;
    }
    return written;
  }));
  for (int w = 0; w < kWriters; ++w)
    for (int k = 0; k < kKeys; ++k) {
      std::string name = "Writer" + std::to_string(w) + "\\Key" + std::to_string(k);
      EXPECT_EQ(Query(HKEY_CLASSES_ROOT, name.c_str()), name);
    }
}

TEST_F(RegistryTest, ADamagedFileKeepsTheKeysItCanReadAndNeverCrashes) {
  const std::string deep(200000, '\\');  // one line of nothing but separators
  std::filesystem::create_directory(temp_.File("vexa"));
  // %G1 has a letter that is no hex digit, and %4 breaks off after one digit at the end of the
  // file, with no newline. The long line would make a path 200000 levels deep if each separator
  // counted.
  TempFolder::Write(temp_.File("vexa/registry"),
                    "garbage\nHKEY_CLASSES_ROOT\\Kept=yes\nHKEY_CLASSES_ROOT\\Bad=%G1\n" + deep +
                        "\n" + "HKEY_CLASSES_ROOT\\Cut=%4");
  // The write has to go through on top of the damage, and "Kept" must still be readable after it.
  EXPECT_EQ(RegSetValue(HKEY_CLASSES_ROOT, "New", REG_SZ, "v", 0), ERROR_SUCCESS);
  EXPECT_EQ(Query(HKEY_CLASSES_ROOT, "Kept"), "yes");
  EXPECT_EQ(Query(HKEY_CLASSES_ROOT, "New"), "v");
}
