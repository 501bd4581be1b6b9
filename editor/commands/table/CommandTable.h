// The command table: one row {id, handler, name} per command id 1000 to 1355 in id order
// (row id - 1000), and the two-row companion table of the shift-key marking pair.
#pragma once

#include <cstdint>
#include <span>

class CommandContext;

// Non-zero when handled; 0 lets the frame pass the id on.
using CommandHandler = int (*)(CommandContext&);

struct CommandEntry {
  std::uint16_t id = 0;
  CommandHandler handler = nullptr;
  const char* name = nullptr;
};

// What a family of handlers (a file named after its menu) gives the table.
struct CommandHandlerBinding {
  std::uint16_t id;
  CommandHandler handler;
};

// The rows, 356 of them; the unassigned 1095 has neither name nor handler, and a row whose
// command is not built yet has its name and no handler.
std::span<const CommandEntry> CommandRows();
// The row of an id in 1000-1355, or null.
const CommandEntry* CommandRow(int id);
// The row of MarkCUAStart (2050) or MarkCUAEnd (2051); null for any other id.
const CommandEntry* FindCuaCommandRow(int id);

// Puts another handler in the row of an id and answers the one it held, so that tests can
// watch the dispatcher; null for an id without a row.
CommandHandler ReplaceCommandHandler(int id, CommandHandler handler);

// Every family's handlers (HandlerFamilies.cpp).
std::span<const std::span<const CommandHandlerBinding>> CommandHandlerFamilies();
