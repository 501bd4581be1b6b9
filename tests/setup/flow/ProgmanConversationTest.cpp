// The conversation with the Program Manager stand-in, started by the installer when nobody
// answers.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/win/Gui.h"
#include "setup/dde/DdeClient.h"
#include "setup/inf/SetupInf.h"
#include "tests/setup/flow/SetupTestFolders.h"

namespace fs = std::filesystem;

namespace {

setup::SetupInf InfWithGroup(const std::string& group) {
  setup::SetupInf inf;
  inf.ParseSetupInf("[Application]\nAppName=Tool\nDefPMGroup=" + group +
                    "\n[Files]\nTool, tool, 1, 1, N, N\n[Dirs]\n1=.\n[PM Info]\ntool, Tool\n");
  return inf;
}

TEST(ProgmanConversationTest, TheGroupIsMadeThroughAStartedProgramManager) {
  setuptest::SetupFolders folders;
  ASSERT_TRUE(setup::RegisterDdeClientClass(nullptr));
  EXPECT_EQ(setup::CreateProgmanItems(nullptr, InfWithGroup("TOOL.GRP,Tools"), "/opt/tool"), 1);
  EXPECT_TRUE(fs::exists(folders.Applications() + "/progman-Tools-Tool.desktop"));
  EXPECT_TRUE(fs::exists(folders.Root() + "/config/menus/applications-merged/progman-Tools.menu"));

  // A refused command (a group without a name) stops the items after it.
  EXPECT_EQ(setup::CreateProgmanItems(nullptr, InfWithGroup("OTHER.GRP,"), "/opt/other"), 0);
  EXPECT_EQ(std::distance(fs::directory_iterator(folders.Applications()), {}), 1);
}

}  // namespace
