/*
 * Brings the shortcut shown after the tab in menu items into line with a keymap.
 * UpdateMenuKeyTexts walks the pop-ups, passes over items whose id is not in a fixed command list,
 * and asks KeyTextForCommand for the text of the command's first binding. That text begins with
 * the tab written by PrefixText, so it can be compared with and joined to an item's label
 * directly. Items that already show the right text are left alone.
 */
#include "editor/view/keymaps/MenuKeyTexts.h"

#include <algorithm>

#include "editor/view/keymaps/CommandIds.h"
#include "editor/view/keymaps/KeyNames.h"
#include "editor/view/keymaps/Keymap.h"
#include "editor/view/keymaps/PrefixKeyList.h"
#include "platform/win/menu/Menus.h"

namespace {

constexpr int kSeparator = 0;
// GetMenuItemID answers an unsigned -1 for an item that opens a submenu; the cast to int makes it
// comparable.
constexpr int kSubMenu = -1;

// The sum is an int after promotion, so the cast is needed to place it in the 16-bit list without
// a narrowing error.
constexpr std::uint16_t Add(std::uint16_t id, int n) { return static_cast<std::uint16_t>(id + n); }

// The entries number 38 + 15 + 2 + 15 + 10 = 80. The array size is fixed by the header's constant:
// a longer list does not compile, but a shorter one would silently end in zeros. The runs built
// with Add need consecutive ids.
constexpr std::uint16_t kMenuKeyCommands[kMenuKeyCommandCount] = {
    cmd::FileNew, cmd::FileOpen, cmd::FileClose, cmd::FileSave, cmd::FileSaveAs, cmd::FilePrint,
    cmd::FileExit, cmd::Undo, cmd::Redo, cmd::MarkCutEx, cmd::MarkCopyEx, cmd::MarkPasteEx,
    cmd::MarkDelete, cmd::SearchWordCurrent, cmd::ReplaceWordCurrent, cmd::SearchNext,
    cmd::SearchPrevious, cmd::BraceMatch, cmd::LineGoto, cmd::BookMarkGoto, cmd::LineWrapToggle,
    cmd::FunctionFindAll, cmd::FunctionFindNext, cmd::FunctionFindPrevious, cmd::FileOpenInLine,
    cmd::FileListAssociates, cmd::FileListDisplay, cmd::StandardOutputView, cmd::ProjectOutputView,
    cmd::CompilerOutputView, cmd::CompilerOutputNext, cmd::CompilerOutputPrevious,
    cmd::MacroExecuteScript, cmd::MacroLoad, cmd::MacroSave, cmd::MacroPlay, cmd::MacroRecordToggle,
    cmd::MacroRepeat,
    // MacroExecute1 to MacroExecute15
    Add(cmd::MacroExecute1, 0), Add(cmd::MacroExecute1, 1), Add(cmd::MacroExecute1, 2),
    Add(cmd::MacroExecute1, 3), Add(cmd::MacroExecute1, 4), Add(cmd::MacroExecute1, 5),
    Add(cmd::MacroExecute1, 6), Add(cmd::MacroExecute1, 7), Add(cmd::MacroExecute1, 8),
    Add(cmd::MacroExecute1, 9), Add(cmd::MacroExecute1, 10), Add(cmd::MacroExecute1, 11),
    Add(cmd::MacroExecute1, 12), Add(cmd::MacroExecute1, 13), Add(cmd::MacroExecute1, 14),
    cmd::ToolsCommand, cmd::ToolsShell,
    // ToolsExecute1 to ToolsExecute15
    Add(cmd::ToolsExecute1, 0), Add(cmd::ToolsExecute1, 1), Add(cmd::ToolsExecute1, 2),
    Add(cmd::ToolsExecute1, 3), Add(cmd::ToolsExecute1, 4), Add(cmd::ToolsExecute1, 5),
    Add(cmd::ToolsExecute1, 6), Add(cmd::ToolsExecute1, 7), Add(cmd::ToolsExecute1, 8),
    Add(cmd::ToolsExecute1, 9), Add(cmd::ToolsExecute1, 10), Add(cmd::ToolsExecute1, 11),
    Add(cmd::ToolsExecute1, 12), Add(cmd::ToolsExecute1, 13), Add(cmd::ToolsExecute1, 14),
    cmd::CompilerCompile, cmd::ProjectMake, cmd::SpellingDocument, cmd::SpellingWordCurrent,
    cmd::WindowCloseAll, cmd::WindowNext, cmd::WindowPrevious, cmd::HelpIndex, cmd::HelpQuickSearch,
    cmd::HelpQuickHelp};

}  // namespace

const std::uint16_t* MenuKeyCommands() { return kMenuKeyCommands; }

bool IsMenuKeyCommand(int id) {
  return std::find(std::begin(kMenuKeyCommands), std::end(kMenuKeyCommands), id) !=
         std::end(kMenuKeyCommands);
}

// Use out only when the answer is true: after a failed search it can still hold the tab and prefix
// of the last table visited.
bool KeyTextForCommand(const Keymap& keymap, std::string& out, int id,
                       const PrefixKeyList& prefixes) {
  for (int t = 0; t < keymap.tableCount; ++t) {
    const KeyTable& table = keymap.tables[t];
    // Starts the text afresh for each table, so no prefix of an earlier table without a match is
    // left in it.
    prefixes.PrefixText(out, table.prefixKey, table.prefixModifiers);
    if (table.Bindings() == nullptr) continue;
    for (int b = 0; b < table.count; ++b) {
      const KeyBinding& binding = table.Bindings()[b];
      // The first match decides. Later bindings of the same command are not tried, even when this
      // key has no text.
      if (binding.command == id) return FormatKeyName(out, binding.key, binding.modifiers);
    }
  }
  return false;
}

bool KeyTextForCommand(const Keymap& keymap, std::string& out, int id) {
  return KeyTextForCommand(keymap, out, id, ThePrefixKeyList());
}

void UpdateMenuKeyTexts(const Keymap& keymap, win::HWND frame, int firstPopup) {
  const win::HMENU bar = win::GetMenu(frame);
  for (int popup = firstPopup; popup < firstPopup + kKeyTextPopups; ++popup) {
    const win::HMENU menu = win::GetSubMenu(bar, popup);
    // A missing pop-up counts as empty. GetMenuItemCount answers -1 on failure, which also keeps
    // the loop from running.
    const int count = menu ? win::GetMenuItemCount(menu) : 0;
    for (int position = 0; position < count; ++position) {
      const int id = static_cast<int>(win::GetMenuItemID(menu, position));
      if (id == kSeparator || id == kSubMenu || !IsMenuKeyCommand(id)) continue;
      char buffer[kMenuItemTextLength + 1] = "";
      win::GetMenuStringA(menu, static_cast<win::UINT>(position), buffer, sizeof buffer,
                          win::MF_BYPOSITION);
      const std::string text = buffer;
      // Without a tab, find gives npos and min turns it into the text's length, so the whole text
      // counts as label and the key part is empty. In "&Open...\tCtrl+O" the label ends at index
      // 8.
      const std::size_t keyPart = std::min(text.find('\t'), text.size());
      std::string keyText;
      std::string replaced;
      // If the command is now on F3, "&Open...\tCtrl+O" becomes "&Open...\tF3"; if it has no key
      // text, only "&Open..." remains.
      if (!KeyTextForCommand(keymap, keyText, id))
        replaced = text.substr(0, keyPart);
      else if (text.compare(keyPart, std::string::npos, keyText) != 0)
        replaced = text.substr(0, keyPart) + keyText;
      else
        continue;
      const auto at = static_cast<win::UINT>(position);
      // Removing and inserting at the same position keeps the item count and the order, so the
      // loop's count and position stay right. The id is passed on so that the new item still sends
      // the same command.
      win::RemoveMenu(menu, at, win::MF_BYPOSITION);
      win::InsertMenuA(menu, at, win::MF_BYPOSITION | win::MF_STRING,
                       static_cast<win::UINT_PTR>(id), replaced.c_str());
    }
  }
  // Changes to a menu do not repaint the bar by themselves.
  win::DrawMenuBar(frame);
}
