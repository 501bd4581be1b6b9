// Keyboard macros: recording through the dispatcher and the typed-character path, playing,
// repeating, the macro file and its damaged forms, and the macro commands' messages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "editor/automation/macros/MacroRunGuard.h"
#include "editor/commands/table/CommandTable.h"
#include "editor/document/datafiles/KeyMacroFile.h"
#include "editor/view/keymaps/CommandIds.h"
#include "tests/editor/automation/macros/MacroFixture.h"

namespace {

class KeyMacroRecorderTest : public MacroTest {
 protected:
  // Record: a, b, Enter, with the recording ended by the given command.
  void RecordABEnter(int stop = cmd::MacroRecordToggle) {
    Run(cmd::MacroRecordToggle);
    context_->InsertTypedChar('a', 0);
    context_->InsertTypedChar('b', 0);
    Run(cmd::Enter);
    Run(stop);
  }
  std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // A keyboard-macro file of the given version with raw records after its header.
  std::string WriteFile(const char* name, const char* version, const std::string& records) {
    const std::string path = temp_.File(name);
    Recorder().Save(path.c_str());
    std::string bytes = FileBytes(path).substr(0, KeyMacroRecorder::kHeaderSize);
    const std::size_t at = bytes.find(kKeyMacroFileVersion);
    if (at != std::string::npos) bytes.replace(at, 5, version);
    std::ofstream(path, std::ios::binary) << bytes << records;
    return path;
  }
};

TEST_F(KeyMacroRecorderTest, RecordsCharactersAndCommandsAndPlaysThemBack) {
  Load("xy");
  RecordABEnter();
  EXPECT_EQ(Status(), "Macro recording complete");
  EXPECT_FALSE(macroFrame_.recordIndicator);
  const auto& events = Recorder().Events();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].sType, KeyMacroEvent::kCharacter);
  EXPECT_EQ(events[1].sChar, 'b');
  EXPECT_EQ(events[2].sType, KeyMacroEvent::kCommand);
  EXPECT_EQ(events[2].sCommand, cmd::Enter);
  EXPECT_EQ(Text(), "ab\nxy\n");

  Run(cmd::MacroPlay);
  EXPECT_EQ(Text(), "ab\nab\nxy\n");
  EXPECT_EQ(Status(), "Macro playback complete");
  EXPECT_EQ(macroFrame_.recordingPumps, 3);

  EXPECT_EQ(Recorder().Repeat(2), 1);
  EXPECT_EQ(Text(), "ab\nab\nab\nab\nxy\n");
}

TEST_F(KeyMacroRecorderTest, ResetIsRecordedAsTheLastEventToggleIsNot) {
  Load("");
  RecordABEnter(cmd::MacroRecordReset);
  ASSERT_EQ(Recorder().Events().size(), 4u);
  EXPECT_EQ(Recorder().Events().back().sCommand, cmd::MacroRecordReset);
}

TEST_F(KeyMacroRecorderTest, EmptyRecordingKeepsThePreviousMacro) {
  Load("");
  RecordABEnter();
  Run(cmd::MacroRecordSet);
  EXPECT_TRUE(macroFrame_.recordIndicator);
  EXPECT_EQ(Status(), "Macro recording started");
  Run(cmd::MacroRecordToggle);
  EXPECT_EQ(Status(), "Macro recording was cancelled");
  EXPECT_EQ(Recorder().Events().size(), 3u);
}

TEST_F(KeyMacroRecorderTest, PlayIsRefusedWhileRecordingAndWithoutAMacro) {
  Load("abc");
  Run(cmd::MacroPlay);
  EXPECT_EQ(Status(), "No macro recorded!");
  EXPECT_EQ(Recorder().Repeat(3), 0);
  Run(cmd::MacroRecordSet);
  Run(cmd::MacroPlay);
  EXPECT_EQ(Status(), "Can't playback macro while recording!");
  EXPECT_TRUE(Recorder().Events().empty());  // MacroPlay itself is not recorded
  Run(cmd::MacroSave);
  EXPECT_EQ(Status(), "No macro recorded!");
}

TEST_F(KeyMacroRecorderTest, SavedFileLoadsIntoAnotherRecorderAndPlaysTheSame) {
  Load("");
  RecordABEnter();
  const std::string path = temp_.File("abc.mac");
  ASSERT_EQ(Recorder().Save(path.c_str()), 1);
  const std::string bytes = FileBytes(path);
  ASSERT_EQ(bytes.size(), 140u + 3 * 8);
  // The Enter command: sChar, sFlags, sCommand, sType, little-endian.
  EXPECT_EQ(bytes.substr(156, 8), std::string("\0\0\0\0\xb4\x04\x01\0", 8));
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

  context_->recorder = std::make_unique<KeyMacroRecorder>(*context_);
  Load("");
  ASSERT_EQ(Recorder().Load(path.c_str()), 1);
  Run(cmd::MacroPlay);
  EXPECT_EQ(Text(), "ab\n\n");
}

TEST_F(KeyMacroRecorderTest, DamagedOrForeignFilesLeaveTheMacroAsItWas) {
  Load("");
  RecordABEnter();
  const std::string record = std::string("z\0\0\0\0\0\0\0", 8);
  const std::string unknownCommand = std::string("\0\0\0\0\x47\x04\x01\0", 8);  // 1095
  struct {
    std::string path;
    const char* status;
  } const cases[] = {
      {temp_.File("none.mac"), "Error loading the '%s' macro file."},
      {WriteFile("cut.mac", "01.00", record + "zz"),
       "The '%s' information file is of an unknown format or has been corrupted."},
      {WriteFile("ids.mac", "01.00", record + unknownCommand),
       "The '%s' information file is of an unknown format or has been corrupted."},
  };
  EXPECT_EQ(CommandRow(1095)->name, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    frame_.statusBar.SetMessage("", 0, 0);
    frame_.statusBar.keepMessage = 0;
    EXPECT_EQ(Recorder().Load(c.path.c_str()), 0);
    std::string expected = c.status;
    expected.replace(expected.find("%s"), 2, c.path);
    EXPECT_EQ(Status(), expected);
    EXPECT_EQ(Recorder().Events().size(), 3u);
  }
  // A newer layout loads, but gives no events: the old macro stays.
  EXPECT_EQ(Recorder().Load(WriteFile("new.mac", "01.01", record).c_str()), 1);
  EXPECT_EQ(Recorder().Events().size(), 3u);
  std::ofstream(temp_.File("text.mac")) << "not a macro file at all, not at all, no";
  EXPECT_EQ(Recorder().Load(temp_.File("text.mac").c_str()), 0);
}

// A played command that loads a macro file: refused, the played list stays whole.
int loadedDuringPlay = -1;
std::string pathToLoad;
int LoadingHandler(CommandContext& context) {
  KeyMacroRecorder* recorder = KeyMacroRecorder::Of(context);
  if (recorder->IsPlaying()) loadedDuringPlay = recorder->Load(pathToLoad.c_str());
  return 1;
}

TEST_F(KeyMacroRecorderTest, LoadingWhilePlayingIsRefused) {
  Load("");
  pathToLoad = temp_.File("other.mac");
  Recorder().Save(pathToLoad.c_str());
  const CommandHandler old = ReplaceCommandHandler(cmd::MoveLineEnd, LoadingHandler);
  Run(cmd::MacroRecordSet);
  context_->InsertTypedChar('q', 0);
  Run(cmd::MoveLineEnd);
  context_->InsertTypedChar('r', 0);
  Run(cmd::MacroRecordReset);
  Load("");
  Run(cmd::MacroPlay);
  ReplaceCommandHandler(cmd::MoveLineEnd, old);
  EXPECT_EQ(loadedDuringPlay, 0);
  EXPECT_EQ(frame_.statusBar.shown[frame_.statusBar.shown.size() - 2],
            "The '" + pathToLoad + "' macro file can not be loaded while a macro is playing.");
  EXPECT_EQ(Text(), "qr\n");
  EXPECT_EQ(Recorder().Events().size(), 4u);
}

// The Repeated Playback dialog stands in as a function that answers a count.
bool AskThree(CommandContext&, int& count) {
  count = 3;
  return true;
}
bool Cancelled(CommandContext&, int&) { return false; }

TEST_F(KeyMacroRecorderTest, RepeatPlaysTheCountTheDialogGives) {
  Load("");
  Run(cmd::MacroRecordSet);
  context_->InsertTypedChar('z', 0);
  Run(cmd::MacroRecordReset);
  Load("");
  SetRepeatCountDialog(Cancelled);
  EXPECT_EQ(Run(cmd::MacroRepeat), 0);
  SetRepeatCountDialog(AskThree);
  EXPECT_EQ(Run(cmd::MacroRepeat), 1);
  SetRepeatCountDialog(nullptr);
  EXPECT_EQ(Text(), "zzz\n");
}

TEST_F(KeyMacroRecorderTest, ReadOnlyDocumentRefusesPlayback) {
  Load("abc");
  RecordABEnter();
  Load("abc");
  doc_.SetReadOnly(true);
  Run(cmd::MacroPlay);
  EXPECT_EQ(Text(), "abc\n");
  EXPECT_EQ(Status(), "The document can not be changed as it is marked as 'Read Only'");
}

TEST_F(KeyMacroRecorderTest, FrameCloseWaitsForTheRunToEnd) {
  win::MSG msg;
  while (win::PeekMessageA(&msg, nullptr, 0, 0, win::PM_REMOVE)) {
  }
  {
    const MacroRunScope outer;
    {
      const MacroRunScope inner;
      EXPECT_TRUE(MacroRunActive());
      DeferCloseUntilMacroEnds(frame_.window);
    }
    EXPECT_FALSE(win::PeekMessageA(&msg, nullptr, win::WM_CLOSE, win::WM_CLOSE, win::PM_NOREMOVE));
  }
  EXPECT_FALSE(MacroRunActive());
  ASSERT_TRUE(win::PeekMessageA(&msg, nullptr, win::WM_CLOSE, win::WM_CLOSE, win::PM_REMOVE));
  EXPECT_EQ(msg.hwnd, frame_.window);
}

}  // namespace
