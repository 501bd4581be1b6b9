// The key texts of menu items ("&Open...\tCtrl+O"), rewritten from the current keymap.
#pragma once

#include <cstdint>
#include <string>

class Keymap;
class PrefixKeyList;

// What the key texts need of the frame's menu bar; the frame adapts its menu to it.
class KeyTextMenuBar {
 public:
  static constexpr int kSeparator = 0;
  static constexpr int kSubMenu = -1;

  virtual ~KeyTextMenuBar() = default;
  // Items of the pop-up at a menu-bar position; -1 when there is none.
  virtual int ItemCount(int popup) const = 0;
  // The item's command id, 0 for a separator, -1 for a sub-menu.
  virtual int ItemId(int popup, int position) const = 0;
  virtual std::string ItemText(int popup, int position) const = 0;
  // Removes the item and inserts a string item with the id and text at its place.
  virtual void ReplaceItem(int popup, int position, int id, const std::string& text) = 0;
  virtual void Redraw() = 0;
};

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
// Rewrites the key texts of the 11 pop-ups from firstPopup (1 while a maximised MDI child's
// system menu takes the first place), then redraws the menu bar.
void UpdateMenuKeyTexts(const Keymap& keymap, KeyTextMenuBar& menu, int firstPopup);
