/*
 * Writes a keymap as editable text and reads it back, with commands spelled by name instead of
 * number. Export and import walk the same sequence of flags, table count, table headers and
 * binding rows, so a change to one side needs the same change to the other. Import works directly
 * on the caller's keymap, without a scratch copy: once the file is open, whatever was read stays,
 * even if the text ends early.
 */
#include "editor/view/keymaps/KeymapText.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "editor/view/keymaps/CommandNames.h"
#include "editor/view/keymaps/Keymap.h"

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

constexpr int kFlagLineLength = 49;

// A count read as a signed 16-bit number, taken as unsigned and cut to the limit.
std::uint16_t CutCount(short count, int limit) {
  const auto value = static_cast<std::uint16_t>(count);
  return value > limit ? static_cast<std::uint16_t>(limit) : value;
}

// One binding: key code, modifiers and a command name of at most 63 characters (longer
// names are unknown anyway). False at the end of the file.
bool ReadBinding(std::FILE* in, KeyBinding& binding) {
  short key = 0;
  short modifiers = 0;
  // Room for the 63 characters that the format admits plus the terminating zero.
  char name[64];
  if (std::fscanf(in, "%hd %hd %63s", &key, &modifiers, name) != 3) return false;
  binding.key = static_cast<std::uint16_t>(key);
  binding.modifiers = static_cast<std::uint16_t>(modifiers);
  binding.command = CommandIdFromName(name);
  return true;
}

}  // namespace

int ExportKeymapText(Keymap& keymap, const char* path) {
  File out(std::fopen(path, "w"));
  if (!out) return 0;
  std::fprintf(out.get(), "%hd %hd %hd\n", keymap.allowCuaMarking, keymap.keyPressRemovesMark,
               keymap.cutCopyRemovesMark);
  std::fprintf(out.get(), "%hd\n", keymap.tableCount);
  for (int t = 0; t < keymap.tableCount; ++t) {
    KeyTable& table = keymap.tables[t];
    std::fprintf(out.get(), "%4.4d %3.3d %5.5d\n", table.prefixKey, table.prefixModifiers,
                 table.count);
    if (table.count == 0) continue;
    KeyBinding* bindings = table.Bindings();
    // The order of the live array changes, which matters to searches that take the first match.
    // Bindings with equal command ids may end up in any order among themselves, as std::sort is
    // not stable.
    std::sort(bindings, bindings + table.count,
              [](const KeyBinding& a, const KeyBinding& b) { return a.command < b.command; });
    for (int b = 0; b < table.count; ++b) {
      const char* name = CommandName(bindings[b].command);
      std::fprintf(out.get(), "%4.4d %3.3d %s\n", bindings[b].key, bindings[b].modifiers,
                   name ? name : "");
    }
  }
  return 1;
}

int ImportKeymapText(Keymap& keymap, const char* path) {
  File in(std::fopen(path, "r"));
  if (!in) return 0;
  // These two are preset to 1, so a first line with fewer numbers leaves them on, while
  // allowCuaMarking keeps the keymap's present value. A line of just "0" gives 0, 1, 1.
  keymap.keyPressRemovesMark = 1;
  keymap.cutCopyRemovesMark = 1;
  // fgets takes at most 49 characters, leaving one place for the terminating zero.
  char line[kFlagLineLength + 1] = "";
  if (std::fgets(line, sizeof line, in.get()) != nullptr) {
    short flags[3] = {static_cast<short>(keymap.allowCuaMarking),
                      static_cast<short>(keymap.keyPressRemovesMark),
                      static_cast<short>(keymap.cutCopyRemovesMark)};
    std::sscanf(line, "%hd %hd %hd", &flags[0], &flags[1], &flags[2]);
    keymap.allowCuaMarking = static_cast<std::uint16_t>(flags[0]);
    keymap.keyPressRemovesMark = static_cast<std::uint16_t>(flags[1]);
    keymap.cutCopyRemovesMark = static_cast<std::uint16_t>(flags[2]);
    // The rest of a longer first line is not part of the stream.
    if (std::strchr(line, '\n') == nullptr) {
      int c = 0;
      while ((c = std::fgetc(in.get())) != EOF && c != '\n') {
      }
    }
  }
  short tables = 0;
  if (std::fscanf(in.get(), "%hd", &tables) != 1) tables = 0;
  keymap.tableCount = CutCount(tables, Keymap::kMaxTables);
  // The index belonged to the old tables and could lie beyond the new count.
  keymap.pendingTable = 0;
  for (int t = 0; t < keymap.tableCount; ++t) {
    KeyTable& table = keymap.tables[t];
    short key = 0, modifiers = 0, count = 0;
    const int fields = std::fscanf(in.get(), "%hd %hd %hd", &key, &modifiers, &count);
    table.prefixKey = static_cast<std::uint16_t>(fields >= 1 ? key : 0);
    table.prefixModifiers = static_cast<std::uint16_t>(fields >= 2 ? modifiers : 0);
    // Emptied before the header is judged, so a table with an incomplete header ends up without
    // bindings rather than with its old ones.
    table.ResetBindings();
    if (fields != 3) continue;
    const std::uint16_t wanted = static_cast<std::uint16_t>(count);
    KeyBinding binding;
    // Surplus rows are still read to keep the stream in step: a count of 600 consumes 600 rows and
    // stores the first 500. A row that cannot be parsed ends the table.
    for (int b = 0; b < wanted && ReadBinding(in.get(), binding); ++b)
      if (table.count < KeyTable::kMaxBindings) table.Bindings()[table.count++] = binding;
  }
  return 1;
}
