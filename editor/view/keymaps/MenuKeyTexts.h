// The key texts of menu items ("&Open...\tCtrl+O"), rewritten from the current keymap.
#pragma once

#include <cstdint>
#include <string>

#include "platform/win/Types.h"

class Keymap;
class PrefixKeyList;

inline constexpr int kMenuKeyCommandCount = 80;
inline constexpr int kKeyTextPopups = 11;
// Item texts are read up to this length.
inline constexpr std::size_t kMenuItemTextLength = 59;

// The 80 commands whose menu items show their key.
const std::uint16_t* MenuKeyCommands();
bool IsMenuKeyCommand(int id);
// A tab, the prefix's name and a blank for a named prefix, then the key of the command's
// first binding (tables in order, bindings in array order); false when none has a text.
bool KeyTextForCommand(const Keymap& keymap, std::string& out, int id,
                       const PrefixKeyList& prefixes);
bool KeyTextForCommand(const Keymap& keymap, std::string& out, int id);
// Rewrites the key texts of the 11 pop-ups of the frame's menu bar from firstPopup (1 while
// a maximised MDI child's system menu takes the first place), then redraws the menu bar.
void UpdateMenuKeyTexts(const Keymap& keymap, win::HWND frame, int firstPopup);
