// The keyboard macros on the Macros menu: entries pairing a menu text with a keyboard-macro
// file, kept in VexaMac.INF (FILE_MACROINFO) in the qConfig folder, shown at the end of the
// Macros menu with the keys the keymap binds to MacroExecute1 onwards.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/win/Types.h"

class CommandContext;

struct MacroMenuEntry {
  static constexpr std::size_t kTextLength = 40;
  static constexpr std::size_t kPathLength = 255;

  std::string szItemText;      // the menu text
  std::string szKeyMacroPath;  // the keyboard-macro file's full path
};

class MacroMenu {
 public:
  static constexpr int kMaxEntries = 15;  // MacroExecute1 ... MacroExecute15
  static constexpr int kFirstId = 1042;
  static constexpr int kSeparatorId = 2000;
  static constexpr int kMacrosPopup = 4;
  static constexpr int kEntrySize = 41 + 256;
  static constexpr const char* kFileName = "VexaMac.INF";

  // Loads the list; the one instance the macro commands reach.
  explicit MacroMenu(CommandContext& context);
  ~MacroMenu();
  MacroMenu(const MacroMenu&) = delete;
  MacroMenu& operator=(const MacroMenu&) = delete;
  static MacroMenu* Instance();

  int LoadList();
  int SaveList();
  // Appends the items to the Macros pop-up (with the separator 2000 in front of the first
  // when nothing was removed before), then redraws the menu bar.
  void AppendMenuItems(win::HMENU menu, int removedBefore);
  void RebuildMenu(win::HMENU menu);
  // The Macros pop-up of the frame's menu bar (one place on while a maximised child's system
  // menu stands first).
  win::HMENU MacrosPopup() const;
  // The Macro Options dialog on the live list; true when the list may have changed (then it
  // has been saved).
  bool ShowOptions();
  // Loads entry n (1-based) into the recorder: the recorder's result, 0 for no such entry.
  int RunMenuMacro(int n);
  int LoadKeyMacro();
  int SaveKeyMacro();

  MacroMenuEntry* FindByName(const std::string& text);
  int Count() const { return static_cast<int>(entries_.size()); }
  const MacroMenuEntry& Entry(int i) const { return *entries_[static_cast<std::size_t>(i)]; }
  // False when the list is full.
  bool Add(const MacroMenuEntry& entry);
  void Remove(const MacroMenuEntry* entry);
  // The item text of entry i: its menu text and, after a tab, the key bound to its command.
  std::string ItemLabel(int i) const;
  std::string FilePath() const;
  CommandContext& Context() const { return *context_; }

 private:
  void Report(const char* text, int beepKind);

  CommandContext* context_;
  std::vector<std::unique_ptr<MacroMenuEntry>> entries_;
};

// Resolves a keyboard-macro file name in place: a name with a folder must exist as it
// stands, any other is looked for in the current directory; the result is a full name.
bool ResolveMacroFile(std::string& name);
