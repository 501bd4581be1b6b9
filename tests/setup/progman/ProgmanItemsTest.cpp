/*
 * Checks how the rows of an INF become the bracketed commands that make a program group and its
 * items. The tests go from single strings to the whole path: the group command, each item's
 * command line and icon, the order of sending, and finally the desktop entries a ProgramManager
 * writes. CreateProgmanItems hands its commands to a callback, so one test can record and refuse
 * them while another executes them directly. Two rules of quoting meet here: single quotes for the
 * shell in command lines, and double quotes in command arguments and desktop entries.
 */
#include "setup/progman/ProgmanItems.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/progman/ProgramManager.h"
#include "tests/platform/lz/ScratchFolder.h"

namespace {

using scratch::ReadAll;
using scratch::ScratchFolder;
using setup::SetupInf;
namespace fs = std::filesystem;

const std::string kInf = VEXA_TEST_DATA "/data/SETUP.INF";

SetupInf Distribution() {
  SetupInf inf;
  EXPECT_EQ(inf.Read(kInf), setup::kInfRead);
  return inf;
}

TEST(ProgmanItems, GroupCommand) {
  // A name is quoted only when it holds a blank or a character that has a meaning in the command,
  // such as a comma or a parenthesis. Without a group file its comma is left out as well.
  const struct {
    const char* name;
    const char* file;
    const char* command;
  } cases[] = {
      {"X", "", "[CreateGroup(X)]"},
      {"Vexa", "VEXA.GRP", "[CreateGroup(Vexa,VEXA.GRP)]"},
      {"Vexa Editor", "VEXA.GRP", "[CreateGroup(\"Vexa Editor\",VEXA.GRP)]"},
      {"Tools, (old)", "", "[CreateGroup(\"Tools, (old)\")]"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(setup::CreateGroupCommand(c.name, c.file), c.command) << c.command;
  SetupInf inf;
  ASSERT_EQ(inf.ParseSetupInf("[Application]\nAppName=A\nDefPMGroup=X\n[Files]\nd,A,1,1\n"),
            setup::kInfRead);
  EXPECT_EQ(setup::CreateGroupCommand(inf.GroupName(), inf.GroupFile()), "[CreateGroup(X)]");
}

TEST(ProgmanItems, CommandLinesOfTheItems) {
  SetupInf inf;
  // The item says VEXA32 and the file vexa32, so the match must ignore case. The orphan file names
  // directory 9, which [Dirs] does not list.
  ASSERT_EQ(inf.ParseSetupInf("[Application]\nAppName=A\n[Dirs]\n1=.\n2=HELP\n"
                              "[Files]\nd,vexa32,1,1\nd,viewer,2,1\nd,orphan,9,1\n"
                              "[PM Info]\nVEXA32,Vexa\nVIEWER,Help\nxdg-open README.TXT,Read Me\n"
                              "xdg-open docs\\a b.txt,Spaced\n/usr/bin/env,Env\norphan,Orphan\n"),
            setup::kInfRead);
  // The command line is quoted for the shell, but the icon path stays a bare path. A single quote
  // inside quotes is written by closing them, adding an escaped quote and opening them again, as
  // in the last case. A slash at the end of the install directory is not doubled.
  const struct {
    const char* installDir;
    int row;
    const char* commandLine;
    const char* iconPath;
  } cases[] = {
      // An installed file in the [Dirs] entry "." runs directly from the install directory,
      // under the name it was installed with.
      {"/opt/vexa", 0, "/opt/vexa/vexa32", "/opt/vexa/vexa32"},
      {"/opt/vexa/", 1, "/opt/vexa/HELP/viewer", "/opt/vexa/HELP/viewer"},
      // A program of the system takes a document of the installation.
      {"/opt/vexa", 2, "xdg-open /opt/vexa/README.TXT", "xdg-open"},
      {"/opt/vexa", 3, "xdg-open '/opt/vexa/docs/a b.txt'", "xdg-open"},
      {"/opt/vexa", 4, "/usr/bin/env", "/usr/bin/env"},
      {"/opt/vexa", 5, "orphan", "orphan"},  // its directory has no row
      {"/home/me/my apps", 0, "'/home/me/my apps/vexa32'", "/home/me/my apps/vexa32"},
      {"/home/me/it's", 2, "xdg-open '/home/me/it'\\''s/README.TXT'", "xdg-open"},
  };
  for (const auto& c : cases) {
    setup::ProgmanItem item = setup::BuildProgmanItem(inf, c.row, c.installDir);
    EXPECT_EQ(item.commandLine, c.commandLine) << c.row;
    EXPECT_EQ(item.iconPath, c.iconPath) << c.row;
  }
  EXPECT_EQ(setup::AddItemCommand(setup::BuildProgmanItem(inf, 2, "/opt/vexa")),
            "[AddItem(\"xdg-open /opt/vexa/README.TXT\",\"Read Me\",xdg-open,0)]");
}

TEST(ProgmanItems, StopsAtTheFirstNegativeAcknowledgement) {
  SetupInf inf = Distribution();
  // The distribution gives three commands: one for the group and one for each of its two items.
  // Refusing command 1 means two were sent, the third never goes out and the result is 0.
  const struct {
    int refused;  // the command answered negatively, -1 for none
    std::size_t sent;
    int result;
  } cases[] = {{-1, 3, 1}, {0, 1, 0}, {1, 2, 0}, {2, 3, 0}};
  for (const auto& c : cases) {
    std::vector<std::string> sent;
    int result = setup::CreateProgmanItems(inf, "/opt/vexa", [&](const std::string& command) {
      sent.push_back(command);
      // The command was just added, so its index is the size less one. With -1 as the refused
      // index nothing matches and each command is accepted.
      return static_cast<int>(sent.size()) - 1 != c.refused;
    });
    EXPECT_EQ(result, c.result) << c.refused;
    EXPECT_EQ(sent.size(), c.sent) << c.refused;
  }
}

TEST(ProgmanItems, TheStandInMakesValidEntries) {
  ScratchFolder home;
  // The manager's folders lie below the scratch folder, so the entries do not reach the user's own
  // desktop menu.
  progman::ProgramManager manager(progman::DesktopFolders::Below(home / "data", home / "config"));
  SetupInf inf = Distribution();
  // The blank, the parentheses and the comma would break up an unquoted command, so the name tests
  // the quoting through to the written entry.
  std::string installDir = home / "Vexa (test), v1";
  ASSERT_EQ(setup::CreateProgmanItems(inf, installDir,
                                      [&](const std::string& c) { return manager.Execute(c); }),
            1);
  std::string editor = ReadAll(manager.EntryFile("Vexa Editor", "Vexa"));
  EXPECT_NE(editor.find("Exec=\"" + installDir + "/vexa32\"\n"), std::string::npos) << editor;
  std::string readme = ReadAll(manager.EntryFile("Vexa Editor", "Read Me"));
  EXPECT_NE(readme.find("Exec=xdg-open \"" + installDir + "/README.TXT\"\n"), std::string::npos)
      << readme;
  // The validator is optional. The checks above have already run by now, so skipping leaves out
  // only the format check.
  if (std::system("command -v desktop-file-validate >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "no desktop-file-validate";
  for (const auto& file : fs::directory_iterator(home / "data/applications")) {
    std::string command = "desktop-file-validate --no-hints '" + file.path().string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << ReadAll(file.path());
  }
}

}  // namespace
