#include "editor/commands/table/CommandTable.h"

#include <array>

#include "editor/view/keymaps/CommandNames.h"

namespace {

struct Tables {
  std::array<CommandEntry, kCommandCount> rows;
  std::array<CommandEntry, 2> cua;
};

Tables& TheTables() {
  static Tables tables = [] {
    Tables made;
    for (int row = 0; row < kCommandCount; ++row) {
      const int id = cmd::kFirst + row;
      made.rows[row] = {static_cast<std::uint16_t>(id), nullptr, CommandName(id)};
    }
    made.cua[0] = {cmd::MarkCUAStart, nullptr, "MarkCUAStart"};
    made.cua[1] = {cmd::MarkCUAEnd, nullptr, "MarkCUAEnd"};
    for (const auto& family : CommandHandlerFamilies()) {
      for (const CommandHandlerBinding& binding : family) {
        if (binding.id >= cmd::kFirst && binding.id <= cmd::kLast && binding.id != cmd::kUnassigned)
          made.rows[binding.id - cmd::kFirst].handler = binding.handler;
        for (CommandEntry& entry : made.cua)
          if (entry.id == binding.id) entry.handler = binding.handler;
      }
    }
    return made;
  }();
  return tables;
}

}  // namespace

std::span<const CommandEntry> CommandRows() { return TheTables().rows; }

const CommandEntry* CommandRow(int id) {
  const int row = id - cmd::kFirst;
  if (row < 0 || row >= kCommandCount) return nullptr;
  return &TheTables().rows[row];
}

const CommandEntry* FindCuaCommandRow(int id) {
  for (const CommandEntry& entry : TheTables().cua)
    if (entry.id == id) return &entry;
  return nullptr;
}

CommandHandler ReplaceCommandHandler(int id, CommandHandler handler) {
  Tables& tables = TheTables();
  CommandEntry* entry = nullptr;
  if (id >= cmd::kFirst && id <= cmd::kLast && id != cmd::kUnassigned)
    entry = &tables.rows[id - cmd::kFirst];
  for (CommandEntry& cua : tables.cua)
    if (cua.id == id) entry = &cua;
  if (entry == nullptr) return nullptr;
  CommandHandler old = entry->handler;
  entry->handler = handler;
  return old;
}
