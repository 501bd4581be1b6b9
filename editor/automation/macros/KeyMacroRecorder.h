// The keyboard macro: the commands and typed characters recorded while recording is on,
// played back in order, and kept in keyboard-macro files (FILE_KEYMACRO).
#pragma once

#include <cstdint>
#include <vector>

#include "editor/commands/context/ContextSeams.h"

class CommandContext;

// One recorded step.
struct KeyMacroEvent {
  static constexpr std::uint16_t kCharacter = 0;
  static constexpr std::uint16_t kCommand = 1;

  std::uint16_t sFlags = 0;    // a typed character's modifiers: 1 Shift, 2 Ctrl, 4 Alt
  std::uint16_t sChar = 0;     // the typed character (0 for a command)
  std::uint16_t sCommand = 0;  // the command id (0 for a character)
  std::uint16_t sType = 0;     // kCharacter or kCommand
};

class KeyMacroRecorder : public CommandRecorder {
 public:
  static constexpr int kHeaderSize = 140;
  static constexpr int kRecordSize = 8;

  // Its messages go to the context's status bar (the bar may go before the recorder).
  explicit KeyMacroRecorder(CommandContext& context);
  ~KeyMacroRecorder() override;

  // The recorder of a context, or null when it has none.
  static KeyMacroRecorder* Of(CommandContext& context);

  int StartRecording(bool announce);
  void StopRecording(bool announce);
  int RecordCommandEvent(int id);
  int RecordCharEvent(int character, int flags);
  // 1 when a playback ran.
  int Play();
  // The last Play's result; 0 at once when one answers 0 or the count is below 1.
  int Repeat(int count);
  // 1 on success, else 0 after a message; the current macro stays on failure.
  int Load(const char* path);
  int Save(const char* path);
  void Clear();

  // CommandRecorder.
  bool IsRecording() const override { return fRecording != 0; }
  bool IsPlaying() const override { return fPlaying != 0; }
  void RecordCommand(int id) override { RecordCommandEvent(id); }
  void RecordChar(int character, int flags) override { RecordCharEvent(character, flags); }

  bool HasEvents() const { return !events_.empty(); }
  const std::vector<KeyMacroEvent>& Events() const { return events_; }

 private:
  void Append(const KeyMacroEvent& event);
  void Report(const char* text, int beepKind);

  CommandContext* pContext;
  int fPlaying = 0;
  int fRecording = 0;
  int fReplacePending = 0;
  int nEvents = 0;
  std::vector<KeyMacroEvent> events_;
};
