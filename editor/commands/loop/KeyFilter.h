// The keystroke path: a key bound in the current keymap becomes a command id sent to the
// main frame, a prefix key switches the keymap to its table, and only an unbound key is
// left to the window system (where it becomes a typed character).
#pragma once

#include "platform/win/Types.h"

class CommandContext;

// The id of the registered message VexaFileOpen, by which a second instance hands over a file.
win::UINT FileOpenMessage();
// True when the key was consumed.
bool TranslateKeystroke(CommandContext& context, win::HWND frameWindow, const win::MSG& message);
// True when a shift-key mark is to be started before this command.
bool IsCuaMoveCommand(CommandContext& context, int id);
// The shift tracking of a key message, for the recording message pump.
void TrackShiftKeyMessage(const win::MSG& message);
