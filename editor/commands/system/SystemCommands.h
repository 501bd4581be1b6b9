// The commands that do their own small work: the cursor tests a macro asks about, the sounds,
// the version message and the silenced keystroke.
#pragma once

#include <span>

#include "editor/commands/table/CommandTable.h"

inline constexpr const char* kProductTitle = "Vexa for Windows 95, Windows NT";
inline constexpr const char* kVersionText = "Version 2.50";

std::span<const CommandHandlerBinding> SystemCommands();
