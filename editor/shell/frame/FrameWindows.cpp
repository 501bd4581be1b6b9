// The frame's window arrangement, menu states and its placement in the INI file.
#include <vector>

#include "editor/automation/macros/KeyMacroRecorder.h"
#include "editor/commands/context/CommandContext.h"
#include "editor/document/clipboard/EditorClipboard.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/document/text/TextDocument.h"
#include "editor/shell/frame/FrameTools.h"
#include "editor/shell/frame/MainFrame.h"
#include "editor/view/keymaps/CommandIds.h"
#include "editor/view/pane/EditPane.h"
#include "editor/view/window/DocumentWindow.h"
#include "editor/view/window/WindowKinds.h"
#include "platform/win/Gui.h"
#include "platform/win/backend/BackendCalls.h"

namespace {

constexpr const char* kFrameSize = "Frame Size";
// Zero-based places of the last two pop-ups on the menu bar. BuildMenus appends Window and then
// Help after the pop-ups of the menu resource, so a pop-up added to or taken from the resource
// shifts these numbers and the cases in UpdateMenuPopup.
constexpr int kWindowPosition = 9;
constexpr int kHelpPosition = 10;

void Set(win::HMENU menu, int id, bool enabled) {
  win::EnableMenuItem(menu, id, win::MF_BYCOMMAND | (enabled ? win::MF_ENABLED : win::MF_GRAYED));
}

void Check(win::HMENU menu, int id, bool on) {
  win::CheckMenuItem(menu, id, win::MF_BYCOMMAND | (on ? win::MF_CHECKED : win::MF_UNCHECKED));
}

}  // namespace

// Mode 1 tiles horizontally; any other value tiles vertically.
void MainFrame::TileWindows(int mode) {
  win::SendMessageA(Client(), win::WM_MDITILE,
                    mode == 1 ? win::MDITILE_HORIZONTAL : win::MDITILE_VERTICAL, 0);
}

// Works on the list Children() returned at the start, so each handle is checked again before use:
// showing one window can run code that closes another. The result counts the windows the command
// was given to, leaving out children without a known kind.
int MainFrame::SetAllWindowsState(int showCommand) {
  int count = 0;
  for (const Child& child : Children()) {
    if (child.kind == WindowKind::kNone || !win::IsWindow(child.window)) continue;
    win::ShowWindow(child.window, showCommand);
    ++count;
  }
  PumpMessages();
  return count;
}

// Builds a temporary pop-up from the child entries of the Window menu. The copies keep their
// command ids, so a choice reaches the frame as the same command the Window menu would send.
int MainFrame::ShowDocumentList() {
  win::RECT frame{};
  win::GetWindowRect(Handle(), &frame);
  win::HMENU list = win::CreatePopupMenu();
  win::HMENU window = WindowMenu();
  int count = 0;
  // The client's list of children: the items from the first child id on, wherever they are.
  for (int i = 0, n = win::GetMenuItemCount(window); i < n; ++i) {
    const win::UINT id = win::GetMenuItemID(window, i);
    // A nested pop-up has no id and answers 0xFFFFFFFF, which would pass the comparison with
    // kFirstChildId, so it is ruled out separately.
    if (id == 0xFFFFFFFFu || id < kFirstChildId) continue;
    char text[129] = "";
    win::GetMenuStringA(window, i, text, sizeof text, win::MF_BYPOSITION);
    // The low byte holds the item's flags, so the check mark of the active child is carried over
    // to the copy.
    const win::UINT state = win::GetMenuState(window, i, win::MF_BYPOSITION) & 0xFF;
    win::AppendMenuA(list, win::MF_STRING | state, id, text);
    ++count;
  }
  if (count > 0) {
    // The menu opens a quarter across and a third down the frame. A frame from (100, 50) to (900,
    // 650) is 800 by 600, which puts it at (300, 250).
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    win::TrackPopupMenu(list, win::TPM_RIGHTBUTTON, frame.left + width / 4, frame.top + height / 3,
                        0, Handle(), nullptr);
  } else {
    win::MessageBeep(64);
  }
  win::DestroyMenu(list);
  return 1;
}

win::LRESULT MainFrame::OnInitMenuPopup(const kit::Event& e) {
  if (win::HIWORD(e.lParam)) return 0;  // the system menu
  // A maximized child puts its own system menu at place 0 of the bar and moves the others right by
  // one. File then arrives as 1 and becomes 0, while the child's system menu becomes -1 and is
  // turned away by the range check.
  int position = win::LOWORD(e.lParam);
  if (IsChildMaximized()) --position;
  if (position < 0 || position > kHelpPosition) return 0;
  UpdateMenuPopup(reinterpret_cast<win::HMENU>(e.wParam), position);
  return 0;
}

// Item states are worked out afresh each time a pop-up opens, from the kind of the active child,
// so commands need not update the menus when something changes.
void MainFrame::UpdateMenuPopup(win::HMENU popup, int position) {
  const win::HWND active = ActiveChildHandle();
  const int kind = active ? GetWindowKind(active) : WindowKind::kNone;
  const bool none = kind == WindowKind::kNone;
  const bool document = kind == WindowKind::kDocument;
  TextDocument* text = nullptr;
  if (document)
    if (auto* window = dynamic_cast<DocumentWindow*>(kit::Window::FromHandle(active)))
      text = window->Pane()->Document();
  switch (position) {
    case 0:
      Set(popup, cmd::FileClose, !none);
      // Walks a range of ids: FileSave to FilePrint must stay consecutive, and a command put
      // between them follows the same rule. The macro and window loops below depend on their ids
      // in the same way.
      for (int id = cmd::FileSave; id <= cmd::FilePrint; ++id) Set(popup, id, document);
      break;
    case 1:
      Check(popup, cmd::LineWrapToggle, options_->lineWrap != 0);
      for (int id : {cmd::Undo, cmd::Redo, cmd::MarkCutEx, cmd::MarkSelectAll,
                     cmd::SearchWordCurrent, cmd::ReplaceWordCurrent, cmd::SearchNext,
                     cmd::SearchPrevious, cmd::BraceMatch, cmd::LineGoto, cmd::BookMarkGoto})
        Set(popup, id, document);
      Set(popup, cmd::MarkCopyEx, !none);
      Set(popup, cmd::MarkPasteEx, document && clipboard_ && clipboard_->HasText());
      Set(popup, cmd::MarkDelete, text != nullptr && text->HasMark());
      break;
    case 2:
      Check(popup, cmd::ToolBarViewToggle, options_->toolBar != 0);
      Check(popup, cmd::StatusBarViewToggle, options_->statusBar != 0);
      Set(popup, cmd::FileListDisplay, !none);
      for (int id : {cmd::FunctionFindAll, cmd::FunctionFindNext, cmd::FunctionFindPrevious,
                     cmd::FileOpenInLine, cmd::FileListAssociates})
        Set(popup, id, document);
      // An output window's entry is grey while that window is already the active one.
      Set(popup, cmd::StandardOutputView, kind != WindowKind::kStandardOutput);
      Set(popup, cmd::ProjectOutputView, ProjectOpen() && kind != WindowKind::kProjectOutput);
      Set(popup, cmd::CompilerOutputView, !none && kind != WindowKind::kCompilerOutput);
      // Stepping through compiler messages works from a document as well as from the Compiler
      // Output window itself.
      Set(popup, cmd::CompilerOutputNext, document || kind == WindowKind::kCompilerOutput);
      Set(popup, cmd::CompilerOutputPrevious, document || kind == WindowKind::kCompilerOutput);
      break;
    case 4: {
      const KeyMacroRecorder* recorder = context_ ? KeyMacroRecorder::Of(*context_) : nullptr;
      Set(popup, cmd::MacroLoad, document);
      Set(popup, cmd::MacroRecordToggle, document);
      for (int id : {cmd::MacroSave, cmd::MacroPlay, cmd::MacroRepeat})
        Set(popup, id, document && recorder != nullptr && recorder->HasEvents());
      for (int id = cmd::MacroExecute1; id <= cmd::MacroExecute15; ++id) Set(popup, id, document);
      break;
    }
    case 6:
      Set(popup, cmd::CompilerCompile, document);
      break;
    case 7: {
      const ProjectSupport* project = toolSupport_ ? toolSupport_->Project() : nullptr;
      const bool open = ProjectOpen();
      // The label is rebuilt at each opening because the project can change: an open project named
      // demo gives "&Close", a tab and 'demo'. ModifyMenuA also resets the item's state, so the
      // Set calls must come after it.
      const std::string close = open ? "&Close\t'" + project->ProjectName() + "'" : "&Close";
      win::ModifyMenuA(popup, 1, win::MF_BYPOSITION | win::MF_STRING, cmd::ProjectClose,
                       close.c_str());
      // ProjectOpen() is true only when the project object exists, so testing open first keeps a
      // null project from being used.
      Set(popup, cmd::ProjectMake, open && !project->Running());
      Set(popup, cmd::ProjectClose, open && !project->Running());
      break;
    }
    case 8:
      Set(popup, cmd::SpellingDocument, document);
      Set(popup, cmd::SpellingWordCurrent, document);
      break;
    case kWindowPosition:
      for (int id = cmd::WindowTile; id <= cmd::WindowPrevious; ++id) Set(popup, id, !none);
      break;
    case kHelpPosition:
      Set(popup, cmd::HelpQuickHelp, document);
      break;
    default:
      break;
  }
}

// Reads the placement SaveFramePlacement wrote. Despite their names, cx and cy hold the right and
// bottom edges: 100, 50, 900 and 650 give a window 800 wide and 600 high.
void MainFrame::RestoreFramePlacement() {
  const IniFile& ini = options_->Ini();
  const int x = ini.ReadInt(kFrameSize, "x", 0);
  const int y = ini.ReadInt(kFrameSize, "y", 0);
  const int cx = ini.ReadInt(kFrameSize, "cx", 0);
  const int cy = ini.ReadInt(kFrameSize, "cy", 0);
  showState_ = options_->restoreSize ? ini.ReadInt(kFrameSize, "state", 1) : startShowCommand_;
  // The states are 1 normal, 2 minimized and 3 maximized. A start command outside that range, such
  // as 10, counts as normal.
  if (showState_ < 1 || showState_ > 3) showState_ = 1;
  // A zero in any of the four counts as no stored placement: the window stays where it was created
  // and opens in its normal state.
  if (x == 0 || y == 0 || cx == 0 || cy == 0) {
    showState_ = 1;
    win::GetWindowRect(Handle(), &normalRect_);
    return;
  }
  normalRect_ = {x, y, cx, cy};
  // For the other two states the rectangle is only remembered, and the constructor's Show call
  // applies the state.
  if (showState_ == 1) win::MoveWindow(Handle(), x, y, cx - x, cy - y, win::TRUE);
}

// normalRect_ is the last rectangle the frame had in its normal state, so closing it maximized
// still keeps the size to go back to.
void MainFrame::SaveFramePlacement() {
  const IniFile& ini = options_->Ini();
  ini.WriteInt(kFrameSize, "x", normalRect_.left);
  ini.WriteInt(kFrameSize, "y", normalRect_.top);
  ini.WriteInt(kFrameSize, "cx", normalRect_.right);
  ini.WriteInt(kFrameSize, "cy", normalRect_.bottom);
  ini.WriteInt(kFrameSize, "state", showState_);
}

int MainFrame::OnMove(int x, int y) {
  const int result = kit::MdiFrame::OnMove(x, y);
  // A minimized or maximized frame also gets move messages; recording those would overwrite the
  // normal rectangle.
  if (!win::IsIconic(Handle()) && !win::IsZoomed(Handle()))
    win::GetWindowRect(Handle(), &normalRect_);
  return result;
}

int MainFrame::OnSize(win::WPARAM kind, int width, int height) {
  const int result = kit::MdiFrame::OnSize(kind, width, height);
  // Other size kinds leave both the rectangle and the state as they were.
  if (kind == win::SIZE_RESTORED) {
    win::GetWindowRect(Handle(), &normalRect_);
    showState_ = 1;
  } else if (kind == win::SIZE_MINIMIZED) {
    showState_ = 2;
  } else if (kind == win::SIZE_MAXIMIZED) {
    showState_ = 3;
  }
  return result;
}
