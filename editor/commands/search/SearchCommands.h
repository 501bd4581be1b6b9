// The search and replace commands without a dialog, the search options, the function
// searches, brace matching and the bookmarks.
#pragma once

#include <span>

#include "editor/commands/table/CommandTable.h"

std::span<const CommandHandlerBinding> SearchCommands();

// The built-in patterns of a function definition, tried in order on each line.
std::span<const char* const> BuiltInFunctionPatterns();
