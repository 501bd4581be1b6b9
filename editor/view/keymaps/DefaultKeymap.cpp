#include "editor/view/keymaps/DefaultKeymap.h"

#include "editor/view/keymaps/CommandIds.h"
#include "editor/view/keymaps/Keymap.h"
#include "platform/win/input/VirtualKeys.h"

namespace {

constexpr std::uint16_t kNone = 0;
constexpr std::uint16_t kShift = kShiftModifier;
constexpr std::uint16_t kCtrl = kCtrlModifier;
constexpr std::uint16_t kAlt = kAltModifier;
constexpr std::uint16_t kCtrlShift = kCtrlModifier | kShiftModifier;
constexpr std::uint16_t kAltShift = kAltModifier | kShiftModifier;

constexpr std::uint16_t Letter(char c) { return static_cast<std::uint16_t>(c); }
constexpr std::uint16_t F(int n) { return static_cast<std::uint16_t>(win::VK_F1 + n - 1); }
constexpr std::uint16_t Add(std::uint16_t id, int n) { return static_cast<std::uint16_t>(id + n); }

constexpr KeyBinding kBindings[kDefaultBindingCount] = {
    {Letter('N'), kCtrl, cmd::FileNew},
    {Letter('O'), kCtrl, cmd::FileOpen},
    {Letter('S'), kCtrl, cmd::FileSave},
    {Letter('P'), kCtrl, cmd::FilePrint},
    {Letter('Z'), kCtrl, cmd::Undo},
    {Letter('Y'), kCtrl, cmd::Redo},
    {win::VK_ESCAPE, kNone, cmd::MarkHide},
    {Letter('A'), kCtrl, cmd::MarkSelectAll},
    {Letter('C'), kCtrl, cmd::MarkCopyEx},
    {win::VK_INSERT, kCtrl, cmd::MarkCopyEx},
    {Letter('V'), kCtrl, cmd::MarkPasteEx},
    {win::VK_INSERT, kShift, cmd::MarkPasteEx},
    {win::VK_DELETE, kNone, cmd::MarkDeleteEx},
    {win::VK_DELETE, kCtrl, cmd::MarkDeleteEx},
    {Letter('X'), kCtrl, cmd::MarkCutEx},
    {win::VK_DELETE, kShift, cmd::MarkCutEx},
    {Letter('C'), kAlt, cmd::MarkColumnToggle},
    {Letter('L'), kAlt, cmd::MarkLineToggle},
    {Letter('F'), kCtrl, cmd::SearchWordCurrent},
    {F(3), kNone, cmd::SearchNext},
    {F(3), kShift, cmd::SearchPrevious},
    {Letter('H'), kCtrl, cmd::ReplaceWordCurrent},
    {Letter('G'), kCtrl, cmd::LineGoto},
    {Letter('D'), kAlt, cmd::FileListDisplay},
    {F(6), kNone, cmd::WindowNext},
    {F(6), kShift, cmd::WindowPrevious},
    {F(1), kNone, cmd::HelpIndex},
    {F(1), kCtrl, cmd::HelpQuickHelp},
    {F(1), kAlt, cmd::HelpQuickSearch},
    {Letter('Q'), kAlt, cmd::HelpQuickHelp},
    {F(7), kNone, cmd::MacroRecordToggle},
    {F(8), kNone, cmd::MacroPlay},
    {Letter('Z'), kAlt, cmd::ToolsShell},
    {F(1), kCtrlShift, Add(cmd::ToolsExecute1, 0)},
    {F(2), kCtrlShift, Add(cmd::ToolsExecute1, 1)},
    {F(3), kCtrlShift, Add(cmd::ToolsExecute1, 2)},
    {F(4), kCtrlShift, Add(cmd::ToolsExecute1, 3)},
    {F(5), kCtrlShift, Add(cmd::ToolsExecute1, 4)},
    {F(6), kCtrlShift, Add(cmd::ToolsExecute1, 5)},
    {F(7), kCtrlShift, Add(cmd::ToolsExecute1, 6)},
    {F(8), kCtrlShift, Add(cmd::ToolsExecute1, 7)},
    {F(9), kCtrlShift, Add(cmd::ToolsExecute1, 8)},
    {F(10), kCtrlShift, Add(cmd::ToolsExecute1, 9)},
    {F(11), kCtrlShift, Add(cmd::ToolsExecute1, 10)},
    {F(12), kCtrlShift, Add(cmd::ToolsExecute1, 11)},
    {F(13), kCtrlShift, Add(cmd::ToolsExecute1, 12)},
    {F(14), kCtrlShift, Add(cmd::ToolsExecute1, 13)},
    {F(15), kCtrlShift, Add(cmd::ToolsExecute1, 14)},
    {Letter('R'), kCtrl, cmd::MacroRepeat},
    {F(1), kAltShift, Add(cmd::MacroExecute1, 0)},
    {F(2), kAltShift, Add(cmd::MacroExecute1, 1)},
    {F(3), kAltShift, Add(cmd::MacroExecute1, 2)},
    {F(4), kAltShift, Add(cmd::MacroExecute1, 3)},
    {F(5), kAltShift, Add(cmd::MacroExecute1, 4)},
    {F(6), kAltShift, Add(cmd::MacroExecute1, 5)},
    {F(7), kAltShift, Add(cmd::MacroExecute1, 6)},
    {F(8), kAltShift, Add(cmd::MacroExecute1, 7)},
    {F(9), kAltShift, Add(cmd::MacroExecute1, 8)},
    {F(10), kAltShift, Add(cmd::MacroExecute1, 9)},
    {F(11), kAltShift, Add(cmd::MacroExecute1, 10)},
    {F(12), kAltShift, Add(cmd::MacroExecute1, 11)},
    {F(13), kAltShift, Add(cmd::MacroExecute1, 12)},
    {F(14), kAltShift, Add(cmd::MacroExecute1, 13)},
    {F(15), kAltShift, Add(cmd::MacroExecute1, 14)},
    {win::VK_BACK, kNone, cmd::Backspace},
    {win::VK_BACK, kAlt, cmd::WordDeleteNext},
    {win::VK_BACK, kCtrl, cmd::WordDeletePrevious},
    {win::VK_TAB, kNone, cmd::Tab},
    {win::VK_TAB, kShift, cmd::TabBack},
    {win::VK_RETURN, kNone, cmd::Enter},
    {win::VK_RETURN, kShift, cmd::EnterOpen},
    {win::VK_RETURN, kCtrl, cmd::EnterNext},
    {win::VK_CLEAR, kNone, cmd::MovePageCenter},
    {win::VK_PRIOR, kNone, cmd::MovePageUp},
    {win::VK_PRIOR, kShift, cmd::MovePageUp},
    {win::VK_PRIOR, kCtrl, cmd::MoveDocumentStart},
    {win::VK_NEXT, kNone, cmd::MovePageDown},
    {win::VK_NEXT, kShift, cmd::MovePageDown},
    {win::VK_NEXT, kCtrl, cmd::MoveDocumentEnd},
    {win::VK_END, kNone, cmd::MoveLineEnd},
    {win::VK_END, kShift, cmd::MoveLineEnd},
    {win::VK_END, kCtrl, cmd::MoveLineEnd},
    {win::VK_HOME, kNone, cmd::MoveLineHome},
    {win::VK_HOME, kShift, cmd::MoveLineHome},
    {win::VK_HOME, kCtrl, cmd::MovePageStart},
    {win::VK_LEFT, kNone, cmd::MoveLineLeft},
    {win::VK_LEFT, kShift, cmd::MoveLineLeft},
    {win::VK_LEFT, kCtrl, cmd::MoveWordPrevious},
    {win::VK_LEFT, kCtrlShift, cmd::MoveWordPrevious},
    {win::VK_RIGHT, kNone, cmd::MoveLineRight},
    {win::VK_RIGHT, kShift, cmd::MoveLineRight},
    {win::VK_RIGHT, kCtrl, cmd::MoveWordNext},
    {win::VK_RIGHT, kCtrlShift, cmd::MoveWordNext},
    {win::VK_UP, kNone, cmd::MoveLineUp},
    {win::VK_UP, kShift, cmd::MoveLineUp},
    {win::VK_DOWN, kNone, cmd::MoveLineDown},
    {win::VK_DOWN, kShift, cmd::MoveLineDown},
    {win::VK_INSERT, kNone, cmd::InsertModeToggle},
};

}  // namespace

const KeyBinding* DefaultKeyBindings() { return kBindings; }

std::unique_ptr<Keymap> MakeDefaultKeymap() {
  return std::make_unique<Keymap>(kBindings, kDefaultBindingCount);
}
