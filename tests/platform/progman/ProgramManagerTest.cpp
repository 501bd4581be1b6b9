#include "platform/progman/ProgramManager.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/platform/lz/ScratchFolder.h"

namespace {

using progman::ProgramManager;
using scratch::ReadAll;
using scratch::ScratchFolder;
using scratch::WriteAll;
namespace fs = std::filesystem;

bool HaveValidator() {
  return std::system("command -v desktop-file-validate >/dev/null 2>&1") == 0;
}

// desktop-file-validate's verdict; its hints (such as our own category) are not errors.
void ExpectValid(const std::string& path) {
  ASSERT_TRUE(fs::exists(path)) << path;
  if (!HaveValidator()) return;
  std::string command = "desktop-file-validate --no-hints '" + path + "' 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << ReadAll(path);
}

class ProgramManagerTest : public ::testing::Test {
 protected:
  ScratchFolder home;
  ProgramManager manager{progman::DesktopFolders::Below(home / "data", home / "config")};
};

TEST_F(ProgramManagerTest, WritesTheGroupAndOneEntryPerItem) {
  fs::create_directories(home / "my apps");
  WriteAll(home / "my apps/vexa32.png", "png");
  std::string vexa = home / "my apps/vexa32";
  ASSERT_TRUE(manager.Execute("[CreateGroup(\"Vexa (Editor)\",VEXA.GRP)]"));
  EXPECT_EQ(manager.CurrentGroup(), "Vexa (Editor)");
  ASSERT_TRUE(manager.Execute("[AddItem(\"'" + vexa + "'\",\"Vexa, 32-bit\",\"" + vexa +
                              "\",0)]"
                              "[AddItem(\"xdg-open '" +
                              home / "my apps/READ ME.TXT" +
                              "'\",\"Read \"\"Me\"\"\",xdg-open,0)]"));

  std::string directory = manager.DirectoryFile("Vexa (Editor)");
  EXPECT_EQ(directory, home / "data/desktop-directories/progman-Vexa_20_28Editor_29.directory");
  ExpectValid(directory);
  EXPECT_NE(ReadAll(directory).find("Name=Vexa (Editor)\n"), std::string::npos);
  std::string menu = ReadAll(manager.MenuFile("Vexa (Editor)"));
  EXPECT_NE(menu.find("<Directory>progman-Vexa_20_28Editor_29.directory</Directory>"),
            std::string::npos)
      << menu;
  EXPECT_NE(menu.find("<Category>X-Progman-Vexa_20_28Editor_29</Category>"), std::string::npos)
      << menu;

  std::string editor = manager.EntryFile("Vexa (Editor)", "Vexa, 32-bit");
  ExpectValid(editor);
  std::string text = ReadAll(editor);
  EXPECT_NE(text.find("Name=Vexa, 32-bit\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Exec=\"" + vexa + "\"\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Path=" + home / "my apps\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Icon=" + vexa + ".png\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Categories=X-Progman-Vexa_20_28Editor_29;\n"), std::string::npos) << text;

  std::string readme = manager.EntryFile("Vexa (Editor)", "Read \"Me\"");
  ExpectValid(readme);
  text = ReadAll(readme);
  EXPECT_NE(text.find("Exec=xdg-open \"" + home / "my apps/READ ME.TXT\"\n"), std::string::npos)
      << text;
  EXPECT_EQ(text.find("Icon="), std::string::npos) << text;  // no image for xdg-open
  EXPECT_EQ(text.find("Path="), std::string::npos) << text;
}

TEST_F(ProgramManagerTest, ReadsTitlesInTheAnsiSetAndDefaultsTheTitle) {
  ASSERT_TRUE(manager.Execute(
      "[CreateGroup(Caf\xE9)][AddItem(/opt/vexa/qmi)][AddItem(/opt/vexa/vexa32,R\xE9sum\xE9)]"));
  EXPECT_EQ(manager.CurrentGroup(), "Caf\xC3\xA9");
  ExpectValid(manager.DirectoryFile("Caf\xC3\xA9"));
  ExpectValid(manager.EntryFile("Caf\xC3\xA9", "qmi"));
  ExpectValid(manager.EntryFile("Caf\xC3\xA9", "R\xC3\xA9sum\xC3\xA9"));
}

TEST_F(ProgramManagerTest, ANewItemOfTheSameTitleReplacesTheOld) {
  ASSERT_TRUE(manager.Execute("[CreateGroup(Vexa)][AddItem(/old/vexa32,Vexa)]"));
  ASSERT_TRUE(manager.Execute("[CreateGroup(Vexa)][AddItem(/new/vexa32,Vexa)]"));
  EXPECT_NE(ReadAll(manager.EntryFile("Vexa", "Vexa")).find("Exec=/new/vexa32\n"),
            std::string::npos);
  EXPECT_EQ(
      std::distance(fs::directory_iterator(home / "data/applications"), fs::directory_iterator()),
      1);
}

TEST_F(ProgramManagerTest, AnswersNegativelyToWhatItCannotDo) {
  EXPECT_FALSE(manager.Execute("[AddItem(/opt/vexa/vexa32,Vexa)]"));  // no group yet
  EXPECT_FALSE(manager.Execute("[CreateGroup()]"));
  EXPECT_FALSE(manager.Execute("[DeleteGroup(Vexa)]"));
  EXPECT_FALSE(manager.Execute("not a command"));
  ASSERT_TRUE(manager.Execute("[CreateGroup(Vexa)]"));
  EXPECT_FALSE(manager.Execute("[AddItem(\"'/opt/open\",Vexa)]"));    // quote left open
  EXPECT_FALSE(manager.Execute("[AddItem(/opt/\xE9t\xE9/x,Vexa)]"));  // not a UTF-8 path
  EXPECT_FALSE(manager.Execute("[AddItem(,Vexa)]"));
  EXPECT_FALSE(
      manager.Execute("[AddItem(/opt/vexa/ve\x01xa32,Vexa)]"));  // would run /opt/vexa/vexa32
  EXPECT_FALSE(fs::exists(home / "data/applications"));
}

TEST(DesktopFolders, FollowTheXdgVariables) {
  const char* saved[] = {std::getenv("XDG_DATA_HOME"), std::getenv("XDG_CONFIG_HOME"),
                         std::getenv("HOME")};
  std::string keep[3];
  for (int i = 0; i < 3; ++i) keep[i] = saved[i] ? saved[i] : "";
  progman::DesktopFolders folders;
  ::setenv("HOME", "/home/u", 1);
  ::setenv("XDG_DATA_HOME", "/data", 1);
  ::setenv("XDG_CONFIG_HOME", "relative", 1);  // ignored: not absolute
  ASSERT_TRUE(progman::DesktopFolders::FromEnvironment(folders));
  EXPECT_EQ(folders.applications, "/data/applications");
  EXPECT_EQ(folders.directories, "/data/desktop-directories");
  EXPECT_EQ(folders.menus, "/home/u/.config/menus/applications-merged");
  ::unsetenv("XDG_DATA_HOME");
  ASSERT_TRUE(progman::DesktopFolders::FromEnvironment(folders));
  EXPECT_EQ(folders.applications, "/home/u/.local/share/applications");
  ::unsetenv("HOME");
  EXPECT_FALSE(progman::DesktopFolders::FromEnvironment(folders));
  const char* names[] = {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "HOME"};
  for (int i = 0; i < 3; ++i) {
    if (saved[i])
      ::setenv(names[i], keep[i].c_str(), 1);
    else
      ::unsetenv(names[i]);
  }
}

}  // namespace
