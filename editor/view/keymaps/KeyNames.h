// The key-name table (the names the binding dialog lists, the display names of menu key
// texts) and the text of a keystroke.
#pragma once

#include <cstdint>
#include <string>

struct KeyName {
  std::uint16_t key;
  const char* name;
  const char* displayName;
};

inline constexpr int kKeyNameCount = 119;

const KeyName* KeyNameTable();
// "", "Shift+", "Ctrl+", "Ctrl+Shift+", "Alt+", "Alt+Shift+" for 0 to 5; null above.
const char* ModifierText(std::uint16_t modifiers);
// Appends the key text to out. A modifier code above 5 has no text: nothing is added
// and the result is false. The keys of rows named "VK_0x.." show the character the
// keyboard layout gives them; a key missing from the table adds only its modifiers.
bool FormatKeyName(std::string& out, std::uint16_t key, std::uint16_t modifiers);
