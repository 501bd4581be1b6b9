// The cursor-movement and scrolling commands (Move*, Scroll*).
#pragma once

#include <span>

#include "editor/commands/table/CommandTable.h"

std::span<const CommandHandlerBinding> MovementCommands();

// Used by other families.
int MoveDocumentStart(CommandContext& context);
int MoveDocumentEnd(CommandContext& context);
int MoveLineUpAndLast(CommandContext& context);
int ScrollLinePageCenter(CommandContext& context);
