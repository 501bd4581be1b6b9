#include <gtest/gtest.h>

#include <vector>

#include "editor/commands/table/CommandTable.h"
#include "editor/view/keymaps/CommandIds.h"
#include "editor/view/keymaps/Keymap.h"
#include "tests/editor/commands/CommandsFixture.h"

namespace {

class TestRecorder : public CommandRecorder {
 public:
  bool IsRecording() const override { return true; }
  void RecordCommand(int id) override { recorded.push_back(id); }
  std::vector<int> recorded;
};

std::vector<int> handled;

int Handle(CommandContext& context) {
  handled.push_back(context.commandCounter);
  return 5;
}
int HandleWithoutRefresh(CommandContext& context) {
  context.refresh = false;
  return Handle(context);
}
int ClosePane(CommandContext& context) {
  win::DestroyWindow(context.pane->Window());
  return Handle(context);
}

// Handlers in a few rows for one test; the rows get theirs back afterwards.
class Dispatcher : public CommandsTest {
 protected:
  void SetUp() override {
    CommandsTest::SetUp();
    handled.clear();
    for (int id :
         {cmd::FileNew, cmd::MacroPlay, cmd::MacroRepeat, cmd::MacroRecordSet,
          cmd::MacroRecordReset, cmd::MacroRecordToggle, cmd::MacroSave, cmd::MarkCUAStart})
      Replace(id, &Handle);
    Replace(cmd::WindowTile, &HandleWithoutRefresh);
    Replace(cmd::FileClose, &ClosePane);
  }
  void TearDown() override {
    for (auto [id, handler] : saved_) ReplaceCommandHandler(id, handler);
    CommandsTest::TearDown();
  }
  void Replace(int id, CommandHandler handler) {
    saved_.push_back({id, ReplaceCommandHandler(id, handler)});
  }
  std::vector<std::pair<int, CommandHandler>> saved_;
};

}  // namespace

TEST(CommandTable, RowsInIdOrderAndTheCuaPair) {
  const auto rows = CommandRows();
  ASSERT_EQ(rows.size(), 356u);
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].id, 1000 + i);
  EXPECT_STREQ(CommandRow(1002)->name, "FileOpen");
  EXPECT_EQ(CommandRow(1095)->name, nullptr);
  EXPECT_EQ(CommandRow(1095)->handler, nullptr);
  EXPECT_EQ(CommandRow(999), nullptr);
  EXPECT_EQ(CommandRow(1356), nullptr);
  EXPECT_STREQ(FindCuaCommandRow(2050)->name, "MarkCUAStart");
  EXPECT_STREQ(FindCuaCommandRow(2051)->name, "MarkCUAEnd");
  EXPECT_EQ(FindCuaCommandRow(1002), nullptr);
}

TEST_F(Dispatcher, CounterPrefixAndRowsWithoutCommand) {
  context_->SelectPane(&pane_);
  struct Case {
    int id;
    int result;
    int counter;
  } cases[] = {
      {5000, 0, 1},  // outside the table: the frame passes it on
      {cmd::kUnassigned, 0, 2},
      {cmd::FileOpen, 0, 3},    // a row whose command is not built yet
      {cmd::MarkCUAEnd, 1, 3},  // ends a shift-key mark; the counter stays
      {cmd::MarkCUAStart, 5, 3},
      {cmd::FileNew, 5, 4},
  };
  for (const Case& c : cases) {
    context_->keymap->Bind('K', kCtrlModifier, {'A', 0, cmd::FileNew});
    ASSERT_EQ(context_->keymap->LookupKey('K', kCtrlModifier), cmd::kPrefixTaken);
    EXPECT_EQ(context_->DispatchCommand(win::MAKEWPARAM(c.id, 1)), c.result) << c.id;
    EXPECT_EQ(context_->commandCounter, c.counter) << c.id;
    EXPECT_FALSE(context_->keymap->HasPendingPrefix()) << c.id;
  }
  EXPECT_EQ(handled, (std::vector<int>{3, 4}));
  EXPECT_EQ(pane_.refreshes, 3);
}

TEST_F(Dispatcher, RecordingRefreshAndADeadPane) {
  auto recorder = std::make_unique<TestRecorder>();
  TestRecorder& watch = *recorder;
  context_->recorder = std::move(recorder);
  context_->SelectPane(&pane_);
  for (int id : {cmd::MacroPlay, cmd::MacroRepeat, cmd::MacroRecordSet, cmd::MacroRecordReset,
                 cmd::MacroRecordToggle, cmd::MacroSave, cmd::MarkCUAStart, cmd::FileOpen})
    context_->DispatchCommand(id);
  EXPECT_EQ(watch.recorded,
            (std::vector<int>{cmd::MacroRecordSet, cmd::MacroRecordReset, cmd::MarkCUAStart}));
  EXPECT_EQ(pane_.refreshes, 7);

  EXPECT_EQ(context_->DispatchCommand(cmd::WindowTile), 5);
  EXPECT_EQ(pane_.refreshes, 7);
  EXPECT_EQ(context_->DispatchCommand(cmd::FileClose), 5);
  EXPECT_EQ(pane_.refreshes, 7);
  EXPECT_EQ(context_->pane, nullptr);
  EXPECT_EQ(context_->document, nullptr);
}

TEST_F(Dispatcher, CommandsByName) {
  EXPECT_EQ(context_->ExecuteCommandByName("FileNew"), 1);
  EXPECT_EQ(handled.size(), 1u);  // ran through the frame and the dispatcher before the return
  EXPECT_EQ(context_->ExecuteCommandByName("FileOpen"), 1);
  EXPECT_EQ(context_->ExecuteCommandByName("fileopen"), 0);
  EXPECT_EQ(context_->ExecuteCommandByName("MacroExecuteScript"), 0);
  EXPECT_EQ(context_->ExecuteCommandByName(nullptr), 0);
  EXPECT_EQ(Commands(), (std::vector<int>{cmd::FileNew, cmd::FileOpen}));
}
