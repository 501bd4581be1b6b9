// The marking and clipboard commands (Mark*, ClipboardPaste*, the shift-key pair).
#pragma once

#include <span>

#include "editor/commands/table/CommandTable.h"

std::span<const CommandHandlerBinding> MarkingCommands();

// Used by other families: 1 when there was a mark to shift.
int MarkShiftRight(CommandContext& context);
int MarkShiftLeft(CommandContext& context);
int MarkWordCurrent(CommandContext& context);
