// The commands of the edit view itself.
#pragma once

#include <span>

#include "editor/commands/table/CommandTable.h"

// ScreenUpdate: asks for the refresh that the dispatcher runs after any command.
int ScreenUpdate(CommandContext& context);

std::span<const CommandHandlerBinding> ViewCommandHandlers();
