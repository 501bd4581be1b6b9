#include "editor/commands/view/ViewCommands.h"

#include "editor/commands/context/CommandContext.h"
#include "editor/view/keymaps/CommandIds.h"
#include "tests/editor/commands/CommandsFixture.h"

namespace {

using ViewCommands = CommandsTest;

TEST_F(ViewCommands, ScreenUpdateOnlyAsksForTheRefresh) {
  EXPECT_EQ(CommandRow(cmd::ScreenUpdate)->handler, &ScreenUpdate);
  context_->SelectPane(&pane_);
  int before = pane_.refreshes;
  context_->DispatchCommand(cmd::ScreenUpdate);
  EXPECT_EQ(pane_.refreshes, before + 1);
}

}  // namespace
