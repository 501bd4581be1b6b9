// The pane's mouse: caret placement, drag marking with capture and timed auto-scroll, word
// marking by double click, the context menu and the scroll bars.
#include <memory>

#include "editor/document/clipboard/EditorClipboard.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/helpers/WaitCursor.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/document/text/TextDocument.h"
#include "editor/document/undo/UndoManager.h"
#include "editor/shell/status/ReportStatus.h"
#include "editor/view/keymaps/CommandIds.h"
#include "editor/view/pane/EditPane.h"
#include "editor/view/pane/PaneSeams.h"
#include "platform/kit/Menu.h"
#include "platform/win/Gui.h"

namespace {

constexpr int kNotOverWord = 4140;
// Both ends are inclusive, and the distance from the first id is the file index: 2668 opens file
// 2.
constexpr int kFirstAssociate = 2666;
constexpr int kLastAssociate = 2674;

// A null text makes a separator; needsMark grays the item while the document has no mark.
struct MenuItem {
  int id;
  const char* text;
  bool needsMark;
};
constexpr MenuItem kContextItems[] = {
    {cmd::MarkCutEx, "&Cut", true},
    {cmd::MarkCopyEx, "C&opy", true},
    {cmd::MarkPasteEx, "&Paste", false},
    {cmd::MarkDelete, "Cl&ear", true},
    {0, nullptr, false},
    {cmd::MarkCaseUpper, "&Upper Case", true},
    {cmd::MarkCaseLower, "&Lower Case", true},
    {cmd::MarkCaseTranspose, "&Toggle Case", true},
    {0, nullptr, false},
    {cmd::FileOpenInLine, "Open &Include", false},
    {cmd::FileListDisplay, "&Document List", false},
    {cmd::FileListAssociates, "&Association List", false},
};

// The handler each menu id runs, and whether a refresh follows (0: not a pane command).
int HandlerOf(int id, bool& refresh) {
  // Stays true for an unknown id as well, but OnCommand returns on the zero handler before reading
  // it.
  refresh = true;
  switch (id) {
    case cmd::MarkCutEx:
      return cmd::MarkCut;
    case cmd::MarkCopyEx:
      return cmd::MarkCopy;
    case cmd::MarkPasteEx:
    case cmd::MarkDelete:
    case cmd::MarkCaseUpper:
    case cmd::MarkCaseLower:
    case cmd::MarkCaseTranspose:
      return id;
    case cmd::FileOpenInLine:
    case cmd::FileListDisplay:
    case cmd::FileListAssociates:
      refresh = false;
      return id;
    default:
      return 0;
  }
}

}  // namespace

// Turns client pixels into a document cell. With marginX 10, unitWidth 8 and positionX 3, x = 50
// gives 40 / 8 + 3 = column 8. A point left of or above the text falls on the first visible column
// or line, because PointToCell clamps at 0 before the scroll position is added.
win::POINT EditPane::CellUnder(int x, int y) const {
  win::POINT cell = scroller_->PointToCell({x - scroller_->marginX, y - scroller_->marginY});
  cell.x += scroller_->positionX;
  cell.y += scroller_->positionY;
  return cell;
}

// Other buttons are treated as a single press. The left one leaves buttonDown_ unset, so moving
// the mouse after a double click does not start a drag mark.
int EditPane::OnDoubleClick(kit::MouseButton button, win::WPARAM keys, int x, int y) {
  if (!active_) return 1;
  if (button != kit::MouseButton::Left) return OnButtonDown(button, keys, x, y);
  if (!commands_ || !commands_->RunCommand(cmd::MarkWordCurrent, cmd::MarkWordCurrent)) {
    ReportStatus(host_ ? host_->StatusBar() : nullptr, TheMessageText().Load(kNotOverWord), 64, 1);
    return 1;
  }
  Refresh(kRepaintChangedLines);
  return 1;
}

int EditPane::OnButtonDown(kit::MouseButton button, win::WPARAM, int x, int y) {
  if (!active_) return 1;
  // Returns before the cursor and the mark are touched, so the menu's commands act on the mark
  // that already exists.
  if (button == kit::MouseButton::Right) {
    ShowContextMenu(x, y);
    return 1;
  }
  buttonDown_ = true;
  win::POINT cell = CellUnder(x, y);
  MoveCursorToCell(cell.x, cell.y);
  UpdateCaret();
  // A press drops the old mark; a new one begins only if the mouse then moves with the button
  // held.
  document_->ClearMark();
  InvalidateChangedLines();
  document_->GetUndoManager().NextGroup();
  return 1;
}

int EditPane::OnMouseMove(win::WPARAM keys, int x, int y) {
  if (!(keys & win::MK_LBUTTON) || !buttonDown_ || !active_) return 0;
  // The first move sets up the drag. The mark begins before the cursor is moved below, while it
  // still stands on the cell that OnButtonDown chose.
  if (!dragMarking_) {
    EditorOptions& options = *EditorOptions::Instance();
    int kind = options.mouseMark[0];
    // Ctrl wins when both Ctrl and Shift are held.
    if (keys & win::MK_CONTROL)
      kind = options.mouseMark[1];
    else if (keys & win::MK_SHIFT)
      kind = options.mouseMark[2];
    if (GetCaret()) GetCaret()->Hide();
    CaptureMouse();
    document_->SetMarkType(kind);
    document_->BeginMark();
    dragMarking_ = true;
  }
  if (scroller_->AutoScroll()) {
    // Outside the window: further steps come from a timer at a steady rate.
    if (!autoScroll_)
      autoScroll_ =
          std::make_unique<kit::Timer>(this, &EditPane::OnAutoScrollTick, kAutoScrollInterval);
  } else {
    StopAutoScroll();
  }
  // Converted after AutoScroll, because CellUnder adds the scroll position and a scroll step
  // changes it.
  win::POINT cell = CellUnder(x, y);
  MoveCursorToCell(cell.x, cell.y);
  InvalidateChangedLines();
  return 1;
}

// Repeats the drag step while the mouse rests outside the window and sends no moves. It reads the
// button itself, so a release that never reached OnButtonUp still ends the scrolling.
void EditPane::OnAutoScrollTick() {
  if (!buttonDown_ || !active_ || !(win::GetKeyState(win::VK_LBUTTON) & 0x8000)) {
    StopAutoScroll();
    return;
  }
  if (!scroller_->AutoScroll()) {
    StopAutoScroll();
    return;
  }
  win::POINT mouse{};
  // The position comes in screen coordinates, while CellUnder needs client ones.
  win::GetCursorPos(&mouse);
  win::ScreenToClient(Handle(), &mouse);
  win::POINT cell = CellUnder(mouse.x, mouse.y);
  MoveCursorToCell(cell.x, cell.y);
  InvalidateChangedLines();
}

void EditPane::StopAutoScroll() { autoScroll_.reset(); }

// The cursor goes to the release cell before the mark ends. A click without a move skips the mark
// part and only places the caret.
int EditPane::OnButtonUp(kit::MouseButton button, win::WPARAM, int x, int y) {
  if (button != kit::MouseButton::Left || !buttonDown_ || !active_) return 0;
  buttonDown_ = false;
  StopAutoScroll();
  win::POINT cell = CellUnder(x, y);
  MoveCursorToCell(cell.x, cell.y);
  UpdateCaret();
  if (dragMarking_) {
    ReleaseMouse();
    // Pairs with the Hide at the start of the drag.
    if (GetCaret()) GetCaret()->Show();
    document_->EndMark();
    InvalidateChangedLines();
    dragMarking_ = false;
  }
  return 1;
}

void EditPane::ShowContextMenu(int x, int y) {
  kit::Menu menu;
  menu.MakePopup();
  bool hasMark = document_->HasMark();
  EditorClipboard* clipboard = host_ ? host_->Clipboard() : nullptr;
  for (const MenuItem& item : kContextItems) {
    if (!item.text) {
      menu.AppendSeparator();
      continue;
    }
    bool enabled = item.needsMark ? hasMark : true;
    // Paste depends on the clipboard alone, and is grayed when there is no host.
    if (item.id == cmd::MarkPasteEx) enabled = clipboard && clipboard->HasText();
    menu.Append(item.id, item.text, enabled ? 0 : win::MF_GRAYED);
  }
  menu.Track(Handle(), x, y, false, true);
  document_->GetUndoManager().NextGroup();
}

// Returns 0 for an id it does not handle, so the caller can tell it from a command that ran.
int EditPane::OnCommand(int id) {
  WaitCursorScope wait;
  if (commands_ && id >= kFirstAssociate && id <= kLastAssociate) {
    commands_->OpenAssociatedFile(id - kFirstAssociate);
    Refresh(kRepaintChangedLines);
    return 1;
  }
  bool refresh = false;
  int handler = HandlerOf(id, refresh);
  if (!handler || !commands_) return 0;
  // The menu id is what a macro records and the handler is what runs: MarkCutEx is recorded while
  // MarkCut executes.
  commands_->RunCommand(id, handler);
  if (refresh) Refresh(kRepaintChangedLines);
  return 1;
}

// Only scrolls; the cursor catches up in OnPaint, through UpdateThumbs and FollowScroll.
int EditPane::OnScroll(int bar, int request, int thumb) {
  if (bar == win::SB_HORZ)
    scroller_->OnHScroll(request, thumb);
  else
    scroller_->OnVScroll(request, thumb);
  return 1;
}
