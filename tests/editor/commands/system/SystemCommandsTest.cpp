// The commands that do their own work: cursor tests, sounds, version, the silenced key, and
// the stamps typed at the cursor, each run through the dispatcher.
#include "editor/commands/system/SystemCommands.h"

#include <filesystem>
#include <fstream>

#include "editor/commands/context/CommandContext.h"
#include "editor/commands/stamps/StampCommands.h"
#include "editor/view/keymaps/CommandIds.h"
#include "tests/editor/commands/CommandsFixture.h"

namespace {

using SystemCommandsTest = CommandsTest;

TEST_F(SystemCommandsTest, CursorTestsAnswerWhereTheCursorStands) {
  EXPECT_EQ(context_->DispatchCommand(cmd::IsStartOfLine), 0);  // no document
  context_->SelectPane(&pane_);
  struct Case {
    int offset;
    int start, end, within, outside;
  } cases[] = {
      {0, 1, 0, 1, 0},  // "first line" has 10 characters
      {4, 0, 0, 1, 0},
      {10, 0, 1, 0, 0},
      {14, 0, 0, 0, 1},  // past the end of the text
  };
  for (const Case& c : cases) {
    document_.CurrentLine().PlaceCursor(c.offset);
    EXPECT_EQ(context_->DispatchCommand(cmd::IsStartOfLine), c.start) << c.offset;
    EXPECT_EQ(context_->DispatchCommand(cmd::IsEndOfLine), c.end) << c.offset;
    EXPECT_EQ(context_->DispatchCommand(cmd::IsWithinLine), c.within) << c.offset;
    EXPECT_EQ(context_->DispatchCommand(cmd::IsOutsideLine), c.outside) << c.offset;
  }
  EXPECT_TRUE(frame_.statusBar.shown.empty());
}

TEST_F(SystemCommandsTest, SoundsFollowTheirKindsAndMakeSound) {
  for (int id :
       {cmd::SoundOk, cmd::SoundNote, cmd::SoundQuestion, cmd::SoundError, cmd::SoundWarning})
    EXPECT_EQ(context_->DispatchCommand(id), 1);
  EXPECT_EQ(win::TheNullBackend().Beeps(), (std::vector<win::UINT>{64, 32, 16, 48}));
  win::TheNullBackend().Clear();
  options_->makeSound = 0;
  EXPECT_EQ(context_->DispatchCommand(cmd::SoundError), 1);
  EXPECT_TRUE(win::TheNullBackend().Beeps().empty());
}

TEST_F(SystemCommandsTest, VersionAndNotSupportedReport) {
  context_->SelectPane(&pane_);
  EXPECT_EQ(context_->DispatchCommand(cmd::Version), 1);
  const int refreshes = pane_.refreshes;
  EXPECT_EQ(context_->DispatchCommand(cmd::NotSupported), 1);
  EXPECT_EQ(pane_.refreshes, refreshes);  // no refresh after the silenced key
  EXPECT_EQ(frame_.statusBar.shown,
            (std::vector<std::string>{" Vexa for Windows 95, Windows NT Version 2.50",
                                      "This keystroke is not supported"}));
  EXPECT_EQ(win::TheNullBackend().Beeps(), (std::vector<win::UINT>{64}));
}

StampClock NineOhFive() {
  StampClock clock;
  clock.local.tm_hour = 9;
  clock.local.tm_min = 5;
  clock.local.tm_sec = 3;
  clock.local.tm_mday = 7;
  clock.local.tm_mon = 2;
  clock.local.tm_year = 126;
  clock.local.tm_wday = 6;
  clock.hundredths = 7;
  return clock;
}

class Stamps : public CommandsTest {
 protected:
  void SetUp() override {
    CommandsTest::SetUp();
    SetStampClockSource(&NineOhFive);
  }
  void TearDown() override {
    SetStampClockSource(nullptr);
    CommandsTest::TearDown();
  }
  // The text a stamp types on an empty first line.
  std::string Typed(int id) {
    document_.CurrentLine().PlaceCursor(0);
    document_.CurrentLineForEdit().DeleteToEnd();
    EXPECT_EQ(context_->DispatchCommand(id), 1);
    return document_.LineAt(0).Text();
  }
};

TEST_F(Stamps, ClockStampsTypeTheirTexts) {
  context_->SelectPane(&pane_);
  EXPECT_EQ(Typed(cmd::StampTime), " 9:05:03.07");  // eleven characters
  EXPECT_EQ(Typed(cmd::StampDay), "7");
  EXPECT_EQ(Typed(cmd::StampMonth), "3");
  EXPECT_EQ(Typed(cmd::StampYear), "2026");
  EXPECT_EQ(Typed(cmd::StampDateTime), "Sat Mar  7 09:05:03 2026");
}

TEST_F(Stamps, FileStampsComeFromTheLastLoad) {
  const std::string path = temp_.File("stamped.c");
  std::ofstream(path) << "int x;\n";
  TextDocument loaded;
  loaded.SetFileName(path.c_str());
  ASSERT_EQ(loaded.Load(), 1);
  pane_.document = &loaded;
  context_->SelectPane(&pane_);
  loaded.CurrentLineForEdit().DeleteToEnd();
  EXPECT_EQ(context_->DispatchCommand(cmd::StampFileSize), 1);
  EXPECT_EQ(std::string(loaded.LineAt(0).Text()), "7");
  std::ofstream(path) << "a longer text now\n";  // the size stays the remembered one
  loaded.CurrentLineForEdit().DeleteToStart();
  context_->DispatchCommand(cmd::StampFileSize);
  EXPECT_EQ(std::string(loaded.LineAt(0).Text()), "7");
  loaded.CurrentLineForEdit().DeleteToStart();
  context_->DispatchCommand(cmd::StampFileName);
  EXPECT_EQ(std::string(loaded.LineAt(0).Text()), loaded.FileName(1));
  loaded.CurrentLineForEdit().DeleteToStart();
  context_->DispatchCommand(cmd::StampFileDateTime);
  EXPECT_EQ(std::string(loaded.LineAt(0).Text()).size(), 24u);
  context_->ReleasePane(&pane_);
}

TEST_F(Stamps, ReadOnlyNoDocumentAndOverwrite) {
  EXPECT_EQ(context_->DispatchCommand(cmd::StampYear), 1);  // no window: nothing happens
  context_->SelectPane(&pane_);
  document_.SetReadOnly(true);
  EXPECT_EQ(context_->DispatchCommand(cmd::StampYear), 0);
  EXPECT_EQ(std::string(document_.LineAt(0).Text()), "first line");
  EXPECT_EQ(frame_.statusBar.shown.back(),
            "The document can not be changed as it is marked as 'Read Only'");
  document_.SetReadOnly(false);
  settings_.insertMode = false;
  document_.CurrentLine().PlaceCursor(0);
  context_->DispatchCommand(cmd::StampYear);
  EXPECT_EQ(std::string(document_.LineAt(0).Text()), "2026t line");
}

}  // namespace
