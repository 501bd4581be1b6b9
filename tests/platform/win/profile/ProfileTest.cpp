/*
 * Checks reading and writing of INI files, against fixture files and against small texts written
 * on the spot. Read and List wrap the same string call, one for a single value and one for a
 * NUL-separated list of names. Tests that write do so inside a TempFolder, and several then
 * compare the whole file byte for byte, so that line ends, spelling and untouched lines count as
 * much as the new value. Some also count the directory entries, which would reveal a temporary or
 * lock file left behind.
 */
#include "platform/win/profile/Profile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "tests/platform/win/ConcurrentWriters.h"
#include "tests/platform/win/TempFolder.h"

using namespace win;

namespace {

const std::string kFixtures = std::string(VEXA_TEST_DATA) + "/profile/fixtures/";

// The result is cut by the returned count and not at the first NUL, so a NUL inside a value
// survives. The '#' filling shows up in the result if the count is larger than what was written.
std::string Read(const char* section, const char* key, const char* def, const std::string& file,
                 DWORD size = 256) {
  std::string buffer(size, '#');
  DWORD n = GetPrivateProfileString(section, key, def, buffer.data(), size, file.c_str());
  return buffer.substr(0, n);
}

// Splits a NUL-separated list as the enumerating calls return it.
std::vector<std::string> List(const char* section, const std::string& file, DWORD size = 256) {
  std::string buffer(size, '#');
  DWORD n = GetPrivateProfileString(section, nullptr, "ignored", buffer.data(), size, file.c_str());
  std::vector<std::string> names;
  // Each name ends at its NUL, so the next one starts size + 1 further on: after "ToolBar" at 0
  // comes "TabSize" at 8. A count of 0 gives an empty list.
  for (size_t i = 0; i < n; i += names.back().size() + 1) names.emplace_back(buffer.c_str() + i);
  EXPECT_EQ(buffer[n], '\0');
  return names;
}

}  // namespace

TEST(PrivateProfile, ReadsValuesCaseBlindTrimmedAndUnquoted) {
  const std::string file = kFixtures + "options.ini";
  struct Case {
    const char *section, *key, *def, *expected;
  } cases[] = {
      {"Editor Options", "ToolBar", "x", "1"},  // first of two same-named sections wins
      {"EDITOR OPTIONS", "tabsize", "x", "8"},  // names are case-blind, spaces around trimmed
      {"Editor Options", "Keymap", "", "<Default Keymap>"},
      {"Editor Options", "Quoted", "", "single"},
      {"Editor Options", "Empty", "dflt", ""},          // present but empty is not missing
      {"Editor Options", "Missing", "dflt  ", "dflt"},  // default loses trailing blanks
      {"Editor Options", "Missing", nullptr, ""},
      {"Nowhere", "ToolBar", "d", "d"},
      {" History ", "LastDirectoryUsed", "", "/home/user/src"},
      {"Editor Options", "odd line without equals", "d", "d"},
  };
  // A null default reads as empty text, and a section, key or line that does not match falls back
  // to the default.
  for (const Case& c : cases)
    EXPECT_EQ(Read(c.section, c.key, c.def, file), c.expected) << c.section << "/" << c.key;
  // Five bytes hold four characters and the closing NUL.
  EXPECT_EQ(Read("Editor Options", "Keymap", "", file, 5), "<Def");  // cut to size - 1
  // A file that does not exist is no error for a reader: it gives the default.
  EXPECT_EQ(Read("Editor Options", "ToolBar", "d", kFixtures + "no-such.ini"), "d");
}

TEST(PrivateProfile, EnumeratesSectionsAndKeys) {
  const std::string file = kFixtures + "options.ini";
  // Sections that differ only in case are listed separately, each in its own spelling, although a
  // lookup treats them as the same name.
  EXPECT_EQ(List(nullptr, file),
            (std::vector<std::string>{"Editor Options", "History", "editor options"}));
  EXPECT_EQ(List("editor options", file),
            (std::vector<std::string>{"ToolBar", "TabSize", "Keymap", "Quoted", "Empty", "Negative",
                                      "Hex", "Words"}));
  EXPECT_TRUE(List("Nowhere", file).empty());
  // A list that does not fit ends with two NULs and reports size - 2.
  char small[10];
  // "ToolBar" and its NUL take bytes 0 to 7, which is all that may be used of 10 bytes once two
  // are set aside for the closing NULs. Hence the count of 8.
  EXPECT_EQ(
      GetPrivateProfileString("Editor Options", nullptr, "", small, sizeof small, file.c_str()),
      8u);
  EXPECT_EQ(std::string(small), "ToolBar");
  EXPECT_EQ(small[8], '\0');
  EXPECT_EQ(small[9], '\0');
  // The first name and its NUL fill all but the last byte: nothing of the next one fits.
  EXPECT_EQ(GetPrivateProfileString("Editor Options", nullptr, "", small, 9, file.c_str()), 7u);
  EXPECT_EQ(std::string(small), "ToolBar");
  EXPECT_EQ(small[8], '\0');
}

TEST(PrivateProfile, ReadsNumbers) {
  const std::string file = kFixtures + "options.ini";
  struct Case {
    const char* key;
    int def;
    int expected;
  } cases[] = {{"TabSize", 3, 8}, {"Negative", 0, -12}, {"Hex", 0, 31},   {"Words", 0, 12},
               {"Keymap", 7, 0},  {"Empty", 7, 7},      {"Missing", 5, 5}};
  // Text that is no number gives 0 and not the default (Keymap), while an empty value gives the
  // default (Empty), unlike the string call, which returns it as empty. The cast makes the
  // comparison signed, so that -12 is seen as -12.
  for (const Case& c : cases)
    EXPECT_EQ(int(GetPrivateProfileInt("Editor Options", c.key, c.def, file.c_str())), c.expected)
        << c.key;
}

TEST(PrivateProfile, WritesKeepEverythingElseAsItWas) {
  TempFolder temp;
  const std::string file = temp.File("options.ini");
  // The edits go to a copy, since the fixture is read again by other tests.
  std::filesystem::copy_file(kFixtures + "options.ini", file);
  EXPECT_TRUE(WritePrivateProfileString("EDITOR OPTIONS", "toolbar", "0",
                                        file.c_str()));  // keeps "ToolBar"
  EXPECT_TRUE(WritePrivateProfileString("Editor Options", "NewKey", "new value", file.c_str()));
  // A null key removes the whole section; a null value, as in the "Missing" call below, removes
  // one key. Removing a key that is not there still counts as success.
  EXPECT_TRUE(WritePrivateProfileString("History", nullptr, nullptr, file.c_str()));
  EXPECT_TRUE(WritePrivateProfileString("Goto", "Line", "42", file.c_str()));
  EXPECT_TRUE(WritePrivateProfileString("Goto", "Missing", nullptr, file.c_str()));
  // One comparison covers all five writes above, so a change to any of them needs a matching
  // change in options.edited.ini.
  EXPECT_EQ(TempFolder::Read(file), TempFolder::Read(kFixtures + "options.edited.ini"));
  EXPECT_EQ(Read("Editor Options", "NewKey", "", file), "new value");
  EXPECT_TRUE(WritePrivateProfileString("Editor Options", "NewKey", nullptr, file.c_str()));
  EXPECT_EQ(Read("Editor Options", "NewKey", "gone", file), "gone");
  EXPECT_FALSE(WritePrivateProfileString(nullptr, "Key", "v", file.c_str()));
  // The rewrite went by rename: nothing is left beside the file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Path()), {}), 1);
}

TEST(PrivateProfile, CreatesFilesAndKeepsLineEnds) {
  TempFolder temp;
  const std::string fresh = temp.File("VEXA32.INI");
  // The first write creates the file. The second adds a section, set off from the one before by a
  // blank line, and both use plain \n.
  EXPECT_TRUE(WritePrivateProfileString("Editor Options", "TabSize", "3", fresh.c_str()));
  EXPECT_TRUE(WritePrivateProfileString("History", "LastDirectoryUsed", "/tmp", fresh.c_str()));
  EXPECT_EQ(TempFolder::Read(fresh),
            "[Editor Options]\nTabSize=3\n\n[History]\nLastDirectoryUsed=/tmp\n");

  const std::string crlf = temp.File("crlf.ini");
  std::filesystem::copy_file(kFixtures + "crlf.ini", crlf);
  // The written line ends in \r\n like its neighbours, not in the \n that a new file gets.
  EXPECT_TRUE(WritePrivateProfileString("Frame Size", "Width", "300", crlf.c_str()));
  EXPECT_EQ(TempFolder::Read(crlf), "[Frame Size]\r\nLeft=10\r\nTop=20\r\nWidth=300\r\n");
  EXPECT_EQ(Read("frame size", "top", "", crlf), "20");

  // A missing folder is not created; the write fails.
  EXPECT_FALSE(WritePrivateProfileString("S", "K", "v", temp.File("no/such/folder.ini").c_str()));
}

TEST(PrivateProfile, ARewriteChangesOnlyTheWrittenLine) {
  TempFolder temp;
  const std::string file = temp.File("mixed.ini");
  // A replaced line keeps its own end, whatever the rest of the file uses, even if that is a lone
  // \r or nothing at all. An added line takes the end of the file's first line: "[s]\r\nk=a\r"
  // plus m=b first completes k=a to \r\n and then adds "m=b\r\n".
  const struct {
    const char *before, *key, *value, *after;
  } cases[] = {
      {"[s]\nk=\"v\"\r\r\n", "m", "1", "[s]\nk=\"v\"\r\r\nm=1\n"},
      {"[s]\r\nk=a\nm=b\n", "m", "c", "[s]\r\nk=a\nm=c\n"},
      {"[s]\r\nk=a\nm=b\r\n", "k", "z", "[s]\r\nk=z\nm=b\r\n"},
      {"[s]\nk=a", "m", "b", "[s]\nk=a\nm=b\n"},
      {"[s]\r\nk=a\r", "k", "b", "[s]\r\nk=b\r"},
      {"[s]\r\nk=a\r", "m", "b", "[s]\r\nk=a\r\nm=b\r\n"},
      {"[s]\nk=a", "k", "b", "[s]\nk=b"},
  };
  for (const auto& c : cases) {
    TempFolder::Write(file, c.before);
    EXPECT_TRUE(WritePrivateProfileString("s", c.key, c.value, file.c_str()));
    EXPECT_EQ(TempFolder::Read(file), c.after) << c.before;
  }
  TempFolder::Write(file, "[s]\nk=\"v\"\r\r\n");
  EXPECT_TRUE(WritePrivateProfileString("s", "m", "1", file.c_str()));
  // Only one \r belongs to the line end; the other stays in the value. The value then no longer
  // ends in a quote, so its quotes are not stripped either.
  EXPECT_EQ(Read("s", "k", "", file), "\"v\"\r");
}

TEST(PrivateProfile, TwoProcessesWritingAtOnceLoseNothing) {
  TempFolder temp;
  const std::string file = temp.File("shared.ini");
  constexpr int kWriters = 2, kKeys = 300;
  EXPECT_TRUE(RunConcurrentWriters(kWriters, [&](int w) {
    bool written = true;
    for (int k = 0; k < kKeys; ++k) {
      const std::string key = "w" + std::to_string(w) + "k" + std::to_string(k);
      // The write stands before && so that it still runs after an earlier one failed.
      written =
          WritePrivateProfileString("Shared", key.c_str(), key.c_str(), file.c_str()) && written;
    }
    return written;
  }));
  // Each process writes its own 300 keys, so 600 must be there; a read and rewrite that was not
  // guarded would drop some of the other's. The names take at most 7 bytes each with their NUL,
  // 4200 in all, far more than the default 256.
  EXPECT_EQ(List("Shared", file, 100000).size(), std::size_t(kWriters * kKeys));
  EXPECT_EQ(Read("Shared", "w1k299", "", file), "w1k299");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Path()), {}), 1);
}

TEST(PrivateProfile, AFileThatMayNotBeWrittenIsLeftAlone) {
  TempFolder temp;
  const std::string file = temp.File("locked.ini");
  std::filesystem::copy_file(kFixtures + "options.ini", file);
  for (mode_t mode : {0444, 0000}) {  // read-only, and not even readable
    chmod(file.c_str(), mode);
    EXPECT_FALSE(WritePrivateProfileString("Editor Options", "ToolBar", "0", file.c_str())) << mode;
  }
  // The file was left at mode 0000, so it must be made readable before its bytes can be compared.
  chmod(file.c_str(), 0644);
  EXPECT_EQ(TempFolder::Read(file), TempFolder::Read(kFixtures + "options.ini"));
}

TEST(PrivateProfile, ARewriteGoesThroughALinkAndKeepsTheModeBits) {
  TempFolder temp;
  const std::string real = temp.File("real.ini"), link = temp.File("link.ini");
  TempFolder::Write(real, "[S]\nK=1\n");
  chmod(real.c_str(), 0640);
  std::filesystem::create_symlink(real, link);
  // A rename onto the link's own path would replace the link with a plain file and leave real.ini
  // at K=1, so the write has to work on the link's target.
  EXPECT_TRUE(WritePrivateProfileString("S", "K", "2", link.c_str()));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(TempFolder::Read(real), "[S]\nK=2\n");
  struct stat st;
  ASSERT_EQ(stat(real.c_str(), &st), 0);
  // The mask drops the file type bits from st_mode. A file newly made for the rewrite would not
  // have 0640 by itself.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Path()), {}), 2);
}

TEST(PrivateProfile, ReadsLongLinesNulBytesAndALastLineWithoutItsEnd) {
  TempFolder temp;
  const std::string file = temp.File("odd.ini");
  const std::string longValue(100000, 'x');
  // The length is given because the literal holds a NUL, at which the plain constructor would
  // stop. 17 counts the bytes from the first \n to the d of "end".
  TempFolder::Write(file, "[S]\nLong=" + longValue + std::string("\nNul=a\0b\nLast=end", 17));
  EXPECT_EQ(Read("S", "Long", "", file, 200000), longValue);
  EXPECT_EQ(Read("S", "Last", "", file), "end");
  EXPECT_EQ(Read("S", "Nul", "", file), std::string("a\0b", 3));
}
