// The text export and import of a keymap (.QEX): flags, table count, then per table its
// prefix, its binding count and one line per binding with the command's name.
#pragma once

class Keymap;

// Sorts each table's bindings by command id in place; 1 when the file could be created.
int ExportKeymapText(Keymap& keymap, const char* path);
// 1 when the file could be opened (the keymap is then replaced table by table); 0 leaves
// the keymap unchanged. Unknown names import as 2000; bindings beyond 500 in a table and
// tables beyond 28 are skipped, never taken as the next table's header.
int ImportKeymapText(Keymap& keymap, const char* path);
