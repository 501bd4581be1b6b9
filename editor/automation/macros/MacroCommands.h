// The handlers of the Macros menu's commands: keyboard macros, the macro menu's entries,
// scripts and the Macro Options.
#pragma once

class CommandContext;
class ToolList;

// The Repeated Playback dialog: true when closed with Play, with the count it keeps.
using RepeatCountDialog = bool (*)(CommandContext& context, int& count);

// Puts the handlers into the command table.
void InstallMacroCommands();
// The dialog MacroRepeat asks; without one MacroRepeat does nothing.
void SetRepeatCountDialog(RepeatCountDialog dialog);
// The tool list through which scripts start programs; none: started directly.
void SetMacroToolList(ToolList* tools);
