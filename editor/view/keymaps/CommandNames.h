// Command ids and their names, below the command table so that keymaps know every name.
#pragma once

#include <cstdint>

#include "editor/view/keymaps/CommandIds.h"

// Rows 1000 to 1355.
inline constexpr int kCommandCount = 356;

// The name of an id, or null for an id outside the table and for the unassigned 1095.
const char* CommandName(int id);
// The id whose name equals the text exactly (case counts), or 2000.
std::uint16_t CommandIdFromName(const char* name);
