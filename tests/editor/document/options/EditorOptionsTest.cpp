/*
 * Checks how editor settings are located, loaded and saved, together with the folders that go with
 * them. Tests that need an object build an EditorOptions from a program path; the constructor
 * takes the INI file's values or the defaults, and the end of the object's life writes the file.
 * The round trips therefore depend on scope: what was written is read through a second IniFile
 * after the inner block has closed. The other tests cover which folder holds the settings, which
 * subfolders get made, and the return to the last directory used.
 */
#include "editor/document/options/EditorOptions.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/document/files/DirectoryGuard.h"
#include "tests/editor/document/helpers/HelpersFixture.h"

using Options = HelpersFixture;

namespace {

// A null key makes ReadString list the key names of the section, and a null section as well makes
// it list the sections. The names come packed in one string with a NUL between them.
std::vector<std::string> Names(const IniFile& ini, const char* section) {
  std::string list = ini.ReadString(section, nullptr, "");
  std::vector<std::string> names;
  // Reading from c_str() + i stops at the next NUL, and the step adds one to pass it: "ab\0c"
  // gives "ab" at 0 and "c" at 3, then 5 ends the loop. The body runs before the step, so
  // names.back() has an element, and an empty list skips both.
  for (std::size_t i = 0; i < list.size(); i += names.back().size() + 1)
    names.emplace_back(list.c_str() + i);
  return names;
}

// A path that stat cannot reach counts as no folder, so a missing path and a plain file both give
// false.
bool IsFolder(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

TEST_F(Options, WithoutAnIniFileEverythingIsDefaultAndTheFileIsWrittenAtTheEnd) {
  std::string program = ProgramIn("EDIT");
  std::string ini = temp_.File("EDIT/vexa32.INI");
  {
    EditorOptions options(program);
    EXPECT_EQ(EditorOptions::Instance(), &options);
    EXPECT_EQ(options.Ini().Path(), ini);
    EXPECT_STREQ(options.KeymapName(), "<Default Keymap>");
    EXPECT_EQ(options.tabSize, 3);
    EXPECT_EQ(options.displayMode, 3);
    EXPECT_EQ(options.wrapColumn, 80);
    EXPECT_EQ(options.backupInterval, 4);
    EXPECT_EQ(options.unixRead, 1);
    EXPECT_EQ(options.unixWrite, 1);
    EXPECT_EQ(options.mouseMark[0], 3);
    EXPECT_EQ(options.waveOutDevices, 1);
    EXPECT_EQ(std::string(options.BlankText()), std::string(1024, ' '));
    EXPECT_TRUE(options.defaultSearchPath.empty());
    EXPECT_STREQ(options.CurrentFont().Description().lfFaceName, "Courier");
    EXPECT_EQ(options.CurrentFont().Description().lfWeight, 400);
    EXPECT_EQ(options.DefaultFont().Description().lfWeight, 0);
    EXPECT_NE(options.CurrentFont().Handle(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(ini));  // nothing is written before the end
  }
  EXPECT_EQ(EditorOptions::Instance(), nullptr);
  // The block above had to close first, since the destructor is what creates this file.
  IniFile written(ini);
  EXPECT_EQ(Names(written, nullptr), (std::vector<std::string>{"Editor Options", "Keyboard Options",
                                                               "Filter Options", "History"}));
  std::vector<std::string> editorKeys = Names(written, "Editor Options");
  // These options can be read from the file, but a run that started without them must not add
  // them.
  for (const char* absent : {"Clock24Hour", "SmartBraceMode", "DefaultSearchPath"})
    EXPECT_EQ(std::count(editorKeys.begin(), editorKeys.end(), absent), 0) << absent;
  EXPECT_EQ(editorKeys.front(), "ToolBar");
  EXPECT_EQ(editorKeys.back(), "Keymap");
  EXPECT_EQ(editorKeys.size(), 35u);
  EXPECT_EQ(Names(written, "Keyboard Options"),
            (std::vector<std::string>{"AllowAlt", "AllowControl", "BriefCursor"}));
  EXPECT_EQ(Names(written, "Filter Options").size(), 10u);
  // With no earlier value to keep, the working directory at the time of writing is recorded.
  EXPECT_EQ(written.ReadString("History", "LastDirectoryUsed", ""),
            std::filesystem::current_path().string());
  EXPECT_EQ(written.ReadString("Editor Options", "FileRead", ""), "1");
}

TEST_F(Options, ReadsTheFileAndWritesFlagsAsOneOrZero) {
  std::string program = ProgramIn("prog");
  std::string ini = temp_.File("prog/vexa32.INI");
  // The fixture is copied because the destructor rewrites the INI file it was loaded from.
  std::filesystem::copy_file(std::string(VEXA_TEST_DATA) + "/options/fixtures/VEXA32.INI", ini);
  {
    EditorOptions options(program);
    EXPECT_EQ(options.lineWrap, 5);  // read as it stands: on
    EXPECT_EQ(options.tabSize, 8);
    EXPECT_EQ(options.clock24Hour, 1);
    EXPECT_EQ(options.braceMode, 2);
    EXPECT_EQ(options.mouseMark[0], 1);
    EXPECT_EQ(options.linePattern, "^line ([0-9]+)");
    EXPECT_STREQ(options.KeymapName(), "Brief");
    EXPECT_EQ(options.defaultSearchPath, "/usr/include:/opt/include");
    options.defaultSearchPath.clear();  // cleared in the dialog
    options.filters[0] = "C Files (*.c)|*.c|";
    // Slot 1 adds nothing to the joined text, yet slot 2 must keep its index through the file, as
    // the last check of this test shows.
    options.filters[2] = "All (*.*)|*.*|";
    EXPECT_STREQ(options.JoinedFilters(), "C Files (*.c)|*.c|All (*.*)|*.*|");
  }
  IniFile written(ini);
  // A flag is normalized on writing, so the 5 read above becomes 1, while a number such as TabSize
  // keeps its 8.
  EXPECT_EQ(written.ReadString("Editor Options", "LineWrap", ""), "1");
  EXPECT_EQ(written.ReadString("Editor Options", "TabSize", ""), "8");
  // Read-only keys stay as the user wrote them.
  EXPECT_EQ(written.ReadString("Editor Options", "Clock24Hour", ""), "1");
  EXPECT_EQ(written.ReadString("Editor Options", "SmartBraceMode", ""), "2");
  EXPECT_EQ(written.ReadString("RegularExpress", "Lines", ""), "^line ([0-9]+)");
  // Getting the fallback back proves that the key was removed; a key left with an empty value
  // would not show that.
  EXPECT_EQ(written.ReadString("Editor Options", "DefaultSearchPath", "gone"), "gone");
  EditorOptions again(program);
  EXPECT_TRUE(again.defaultSearchPath.empty());
  EXPECT_EQ(again.filters[2], "All (*.*)|*.*|");
}

TEST_F(Options, FoldersEndWithASlashAndAreMadeWhenMissing) {
  std::string program = ProgramIn("EDIT");
  std::string folder = temp_.File("EDIT/");
  EditorOptions options(program);
  struct Case {
    int bit;
    const char* name;
  } cases[] = {{1, "qHelp"},     {4, "qbackup"}, {8, "qConfig"},  {16, "qMacros"},
               {32, "qExample"}, {64, "qSpell"}, {128, "qScript"}};
  // Bit 2 stands for the program folder itself, which is why it is missing from the table of
  // subfolders.
  EXPECT_STREQ(options.Folder(2)->Text(), folder.c_str());
  for (const Case& c : cases) {
    ASSERT_NE(options.Folder(c.bit), nullptr);
    EXPECT_EQ(std::string(options.Folder(c.bit)->Text()), folder + c.name + "/");
    EXPECT_TRUE(IsFolder(folder + c.name)) << c.name;
  }
  // The argument must be exactly one known bit: 0 has none, 3 has two, and 256 lies above the
  // highest, 128.
  for (int bit : {0, 3, 256, -1}) EXPECT_EQ(options.Folder(bit), nullptr) << bit;
}

TEST_F(Options, TooLongAProgramFolderGetsNoFolders) {
  // The name shrinks as the temporary path grows, so the full path stays equally long on any
  // machine: a 20-character path gives 'd' plus 220 'x', 221 characters. The temporary path may
  // have at most 240 characters, or the unsigned subtraction wraps.
  std::string deep = "d" + std::string(240 - temp_.Path().size(), 'x');
  EditorOptions options(ProgramIn(deep));
  // A placeholder stands in for the subfolder and the program folder alike, and no directory is
  // made for it.
  EXPECT_STREQ(options.Folder(8)->Text(), "/??Oops/");
  EXPECT_STREQ(options.Folder(2)->Text(), "/??Oops/");
  EXPECT_FALSE(IsFolder(temp_.File(deep + "/qConfig")));
}

TEST_F(Options, SettingsLeaveAReadOnlyProgramFolder) {
  // A folder nobody can write to (one that does not exist will do even for root).
  std::string program = temp_.File("readonly/vexa32.bin");
  EXPECT_EQ(EditorOptions::SettingsFolderFor(temp_.File("readonly/")),
            temp_.Path() + "/config/vexa/");
  // The file name is the program's base name with its extension replaced by .INI, so "vexa32.bin"
  // gives "vexa32.INI".
  EXPECT_EQ(EditorOptions::IniFilePath(program, "/etc/x/"), "/etc/x/vexa32.INI");
  // The dot in "a.b" belongs to a folder and must not be taken for an extension; the slash missing
  // after "/s" is added.
  EXPECT_EQ(EditorOptions::IniFilePath("/opt/a.b/vexa32", "/s"), "/s/vexa32.INI");
  EditorOptions options(program);
  EXPECT_EQ(options.Ini().Path(), temp_.Path() + "/config/vexa/vexa32.INI");
  // qConfig moves with the settings, while qHelp still belongs to the program and stays beside it.
  EXPECT_EQ(std::string(options.Folder(8)->Text()), temp_.Path() + "/config/vexa/qConfig/");
  EXPECT_EQ(std::string(options.Folder(1)->Text()), temp_.File("readonly/qHelp/"));
  EXPECT_TRUE(IsFolder(temp_.Path() + "/config/vexa/qConfig"));
  struct stat st;
  ASSERT_EQ(stat((temp_.Path() + "/config/vexa").c_str(), &st), 0);
  // The mask keeps the group and other bits: 0700 leaves 0, while 0755 would leave 055 and fail.
  EXPECT_EQ(st.st_mode & 077, 0u);  // nobody else may read or plant settings
}

TEST_F(Options, AProgramFolderOfASystemInstallIsNeverTheSettingsFolder) {
  // Even for a user who may write there: the tests often run as root.
  for (const char* folder : {"/usr/lib/vexa/", "/usr/local/lib/vexa/", "/opt/vexa/", "/usr/"})
    EXPECT_EQ(EditorOptions::SettingsFolderFor(folder), temp_.Path() + "/config/vexa/") << folder;
  std::string own = temp_.File("own/");
  // The folder has to exist before the call, since one that cannot be written to is passed over
  // for the config folder.
  std::filesystem::create_directories(own);
  EXPECT_EQ(EditorOptions::SettingsFolderFor(own), own);
}

TEST_F(Options, KeymapNameIsCutToItsFieldAndLastDirectoryRestores) {
  EditorOptions options(ProgramIn("prog"));
  options.SetKeymapName(std::string(60, 'k').c_str());
  EXPECT_EQ(std::string(options.KeymapName()), std::string(50, 'k'));

  DirectoryGuard stay(temp_.Path().c_str());
  // A last directory longer than the old 255-character field comes back whole.
  std::string deep = temp_.File("prog/" + std::string(200, 'a') + "/" + std::string(100, 'b'));
  std::filesystem::create_directories(deep);
  options.Ini().WriteString("History", "LastDirectoryUsed", deep.c_str());
  // Read loads the value again from the INI object, so the key changed above reaches lastDirectory
  // without a new EditorOptions.
  options.Read();
  EXPECT_EQ(options.lastDirectory, deep);
  EXPECT_EQ(options.RestoreLastDirectory(), 1);
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(deep));
  options.lastDirectory = temp_.File("prog");
  EXPECT_EQ(options.RestoreLastDirectory(), 1);
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(temp_.File("prog")));
  // With the switch off the call must return 0 even though the folder exists.
  options.restoreDirectory = 0;
  options.lastDirectory = temp_.Path();
  EXPECT_EQ(options.RestoreLastDirectory(), 0);
}
