/*
 * Records commands and typed characters as a list of events, plays the list back into the editor,
 * and loads and saves it. Events enter the list through Append, from live recording as well as
 * from Load, which opens a silent recording for the purpose. The flags fRecording and fPlaying
 * keep the activities apart: Play refuses during a recording, and while it runs Append, Load and
 * Clear leave the list alone. A new recording drops the old events only when its first event
 * arrives, so one stopped without events leaves the previous macro playable.
 */
#include "editor/automation/macros/KeyMacroRecorder.h"

#include <cstring>

#include "editor/automation/macros/MacroRunGuard.h"
#include "editor/commands/context/CommandContext.h"
#include "editor/commands/table/CommandTable.h"
#include "editor/document/datafiles/KeyMacroFile.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/helpers/WaitCursor.h"
#include "editor/view/binding/ContextPane.h"
#include "platform/win/Gui.h"

namespace {

constexpr int kNoMacro = 2900;
constexpr int kPlayWhileRecording = 2901;
constexpr int kPlaybackStarted = 2902;
constexpr int kPlaybackComplete = 2903;
constexpr int kRecordingComplete = 2904;
constexpr int kRecordingStarted = 2905;
constexpr int kRecordingCancelled = 2906;
constexpr int kLoadWhilePlaying = 2908;
constexpr int kCannotCreate = 3115;
constexpr int kUnknownFormat = 3116;
constexpr int kCannotLoad = 4158;
constexpr int kReadPermission = 0x180;
constexpr win::LPARAM kFromKeymap = 0x10000;

// Low byte first, whatever the byte order of the machine: the bytes 0x34 0x12 give 0x1234. PutU16
// is the inverse, and both must change together or saved files no longer load.
std::uint16_t U16At(const unsigned char* bytes) {
  return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

void PutU16(unsigned char* bytes, std::uint16_t value) {
  bytes[0] = static_cast<unsigned char>(value & 0xFF);
  bytes[1] = static_cast<unsigned char>(value >> 8);
}

// A command event must name a command of the table: a played id runs whatever has it.
bool IsKnownCommand(int id) {
  const CommandEntry* row = CommandRow(id);
  if (row == nullptr) row = FindCuaCommandRow(id);
  return row != nullptr && row->name != nullptr;
}

}  // namespace

KeyMacroRecorder::KeyMacroRecorder(CommandContext& context) : pContext(&context) {}

KeyMacroRecorder::~KeyMacroRecorder() = default;

// Null when the context has no recorder or one of another class, so callers must test the result.
KeyMacroRecorder* KeyMacroRecorder::Of(CommandContext& context) {
  return dynamic_cast<KeyMacroRecorder*>(context.recorder.get());
}

void KeyMacroRecorder::Report(const char* text, int beepKind) { pContext->Report(text, beepKind); }

int KeyMacroRecorder::StartRecording(bool announce) {
  // A second start keeps the running recording and its event count.
  if (fRecording) return fRecording;
  fReplacePending = 1;
  fRecording = 1;
  nEvents = 0;
  if (announce) Report(TheMessageText().Load(kRecordingStarted), 0);
  return fRecording;
}

void KeyMacroRecorder::StopRecording(bool announce) {
  if (!fRecording) return;
  fRecording = 0;
  if (!announce) return;
  // nEvents counts this recording alone, not the list: with five old events still held and none
  // added, it is 0 and the recording is reported as cancelled.
  if (nEvents == 0)
    Report(TheMessageText().Load(kRecordingCancelled), 0);
  else
    Report(TheMessageText().Load(kRecordingComplete), 64);
}

void KeyMacroRecorder::Append(const KeyMacroEvent& event) {
  // Commands replayed by Play may come back here through the record calls; dropping them keeps the
  // list from growing under the loop that walks it.
  if (!fRecording || fPlaying) return;
  if (fReplacePending) {
    events_.clear();
    fReplacePending = 0;
  }
  events_.push_back(event);
  ++nEvents;
}

int KeyMacroRecorder::RecordCommandEvent(int id) {
  KeyMacroEvent event;
  event.sType = KeyMacroEvent::kCommand;
  event.sCommand = static_cast<std::uint16_t>(id);
  Append(event);
  return fRecording;
}

int KeyMacroRecorder::RecordCharEvent(int character, int flags) {
  KeyMacroEvent event;
  event.sType = KeyMacroEvent::kCharacter;
  event.sChar = static_cast<std::uint16_t>(character);
  event.sFlags = static_cast<std::uint16_t>(flags);
  Append(event);
  return fRecording;
}

int KeyMacroRecorder::Play() {
  if (fRecording) {
    Report(TheMessageText().Load(kPlayWhileRecording), 64);
    return 0;
  }
  if (fPlaying) return 0;
  // Set before the first message is pumped, so a Play started from within the playback returns 0.
  // Each exit below has to clear it again.
  fPlaying = 1;
  if (events_.empty()) {
    Report(TheMessageText().Load(kNoMacro), 64);
    fPlaying = 0;
    return 0;
  }
  Report(TheMessageText().Load(kPlaybackStarted), 0);
  const MacroRunScope running;
  // The list cannot change while it plays: recording is ignored and loading is refused.
  for (std::size_t i = 0; i < events_.size(); ++i) {
    const KeyMacroEvent event = events_[i];
    // An event of neither type sends nothing and only gets the refresh below.
    if (event.sType == KeyMacroEvent::kCommand) {
      // SendMessage returns after the window has handled the command, so events take effect
      // strictly in recorded order.
      if (pContext->frame != nullptr)
        win::SendMessageA(pContext->frame->Window(), win::WM_COMMAND, event.sCommand, kFromKeymap);
    } else if (event.sType == KeyMacroEvent::kCharacter) {
      pContext->InsertTypedChar(event.sChar, event.sFlags);
    }
    // The pane is checked again after each event, and only then tested and repainted, as the event
    // may have changed which one is current.
    pContext->CheckPane();
    if (pContext->pane != nullptr) pContext->pane->Refresh(ContextPane::kRepaintChangedLines);
    if (pContext->frame != nullptr) pContext->frame->PumpMessagesRecording();
  }
  Report(TheMessageText().Load(kPlaybackComplete), 0);
  fPlaying = 0;
  return 1;
}

// Stops at the first playback that returns 0. A count of zero or less plays nothing and gives 0.
int KeyMacroRecorder::Repeat(int count) {
  int result = 0;
  for (int n = 0; n < count; ++n) {
    result = Play();
    if (result == 0) return 0;
  }
  return result;
}

int KeyMacroRecorder::Load(const char* path) {
  if (fPlaying) {
    // The playback still walks the events that a load would replace.
    Report(TheMessageText().Format(kLoadWhilePlaying, path), 64);
    return 0;
  }
  WaitCursorScope wait;
  KeyMacroFile file(path);
  if (!file.OpenAndReadHeader(RawFile::kReadOnly, kReadPermission)) {
    Report(TheMessageText().Format(kCannotLoad, path), -1);
    return 0;
  }
  if (!file.CheckHeader(kKeyMacroFileKind)) {
    file.Close(false);
    Report(TheMessageText().Format(kUnknownFormat, path), -1);
    return 0;
  }
  // Collected apart from events_, so a damaged file is refused with the present macro still
  // intact.
  std::vector<KeyMacroEvent> loaded;
  bool damaged = false;
  if (file.IsVersionAtMost(kKeyMacroFileVersion)) {
    unsigned char record[kRecordSize];
    int got = 0;
    // A short count ends the loop: 0 is a clean end, anything else marks damage. Two and a half
    // records give two events and then a partial read, and the whole file is refused.
    while ((got = file.Read(record, kRecordSize)) == kRecordSize) {
      KeyMacroEvent event;
      event.sChar = U16At(record);
      event.sFlags = U16At(record + 2);
      event.sCommand = U16At(record + 4);
      event.sType = U16At(record + 6);
      if (event.sType == KeyMacroEvent::kCommand && !IsKnownCommand(event.sCommand)) damaged = true;
      loaded.push_back(event);
    }
    if (got != 0) damaged = true;  // a record cut short
  }
  file.Close(false);
  if (damaged) {
    Report(TheMessageText().Format(kUnknownFormat, path), -1);
    return 0;
  }
  // A recording in progress is ended without a message. The silent start that follows is needed
  // because Append ignores events unless fRecording is set.
  if (fRecording) StopRecording(false);
  StartRecording(false);
  for (const KeyMacroEvent& event : loaded) Append(event);
  StopRecording(false);
  return 1;
}

int KeyMacroRecorder::Save(const char* path) {
  WaitCursorScope wait;
  // Written beside the old file and renamed over it: a failed save keeps the old macro file.
  KeyMacroFile file(path);
  if (!file.CreateAndWriteHeader()) {
    Report(TheMessageText().Format(kCannotCreate, path), -1);
    return 0;
  }
  // Sized for the whole list up front; the loop fills each record at the offsets Load reads:
  // character, flags, command, type.
  std::vector<unsigned char> body(events_.size() * kRecordSize);
  unsigned char* out = body.data();
  for (const KeyMacroEvent& event : events_) {
    PutU16(out, event.sChar);
    PutU16(out + 2, event.sFlags);
    PutU16(out + 4, event.sCommand);
    PutU16(out + 6, event.sType);
    out += kRecordSize;
  }
  if (!file.WriteAndCommit(body)) {
    Report(TheMessageText().Format(kCannotCreate, path), -1);
    return 0;
  }
  return 1;
}

void KeyMacroRecorder::Clear() {
  // Ignored during playback, where Play still indexes the list.
  if (!fPlaying) events_.clear();
}
