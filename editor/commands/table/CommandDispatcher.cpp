// The dispatcher: runs a command id for the main frame, with the command counter, the
// keyboard-macro recording, the pane refresh and the pending key prefix.
#include "editor/commands/context/CommandContext.h"
#include "editor/commands/table/CommandTable.h"
#include "editor/document/text/TextDocument.h"
#include "editor/document/undo/UndoManager.h"
#include "editor/view/binding/ContextPane.h"
#include "editor/view/keymaps/CommandNames.h"
#include "editor/view/keymaps/Keymap.h"
#include "platform/win/message/MessageQueue.h"
#include "platform/win/window/Messages.h"

namespace {

constexpr win::LPARAM kFromKeymap = 0x10000;

// Recording these would make a macro that replays or saves itself.
bool IsRecordedCommand(int id) {
  return id != cmd::MacroPlay && id != cmd::MacroRepeat && id != cmd::MacroRecordToggle &&
         id != cmd::MacroSave;
}

}  // namespace

int CommandContext::DispatchCommand(win::WPARAM commandEvent) {
  const int id = win::LOWORD(commandEvent);
  const CommandEntry* row = nullptr;
  if (id == cmd::MarkCUAStart || id == cmd::MarkCUAEnd) {
    CheckPane();
    CheckOutputWindow();
    row = FindCuaCommandRow(id);
  } else {
    row = CommandRow(id);
    ++commandCounter;
  }
  int result = 0;
  if (row != nullptr && row->handler != nullptr) {
    CheckPane();
    CheckOutputWindow();
    if (recorder != nullptr && recorder->IsRecording() && IsRecordedCommand(id))
      recorder->RecordCommand(id);
    refresh = true;
    // One command is undone as one group.
    if (document != nullptr) document->GetUndoManager().NextGroup();
    result = row->handler(*this);
    CheckPane();
    if (refresh && pane != nullptr) pane->Refresh(ContextPane::kRepaintChangedLines);
  }
  if (keymap != nullptr) keymap->ResetPendingPrefix();
  return result;
}

int CommandContext::ExecuteCommandByName(const char* name) {
  const std::uint16_t id = CommandIdFromName(name);
  if (id == cmd::kNoCommand || id == cmd::MacroExecuteScript) return 0;
  if (frame != nullptr) win::SendMessageA(frame->Window(), win::WM_COMMAND, id, kFromKeymap);
  return 1;
}
