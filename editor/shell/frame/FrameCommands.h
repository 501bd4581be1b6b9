// The file, window and bar commands: their handlers need the main frame, so the frame puts
// them into the command table when it is made.
#pragma once

void InstallFrameCommands();
// The file option switches, read-only, touch, reload, insert and open-in-line.
void InstallFileCommands();

// The open dialog's answer split into full names (SplitMultipleSelection).
#include "editor/shell/dialogs/FileDialog.h"
