// The refresh after a change (ranges, cursor into view, caret, exactly the changed lines) and
// the character, focus, size and erase overrides.
#include "editor/document/text/TextDocument.h"
#include "editor/document/text/TextLine.h"
#include "editor/document/undo/UndoManager.h"
#include "editor/view/pane/EditPane.h"
#include "editor/view/pane/PaneSeams.h"
#include "platform/win/Gui.h"

// Only zero or non-zero matters here: zero updates the view without requesting a repaint of
// changed lines.
void EditPane::Refresh(int how) {
  UpdateView();
  if (how) InvalidateChangedLines();
}

int EditPane::UpdateView() {
  // The ranges are renewed before EnsureVisible, which compares its target with rangeY.
  if (document_->TakeLayoutChanged()) {
    scroller_->SetExtent(document_->LongestLine(), document_->LineCount());
    scroller_->UpdateRanges();
  }
  TextPosition cursor = document_->CursorPosition();
  if (scroller_->EnsureVisible(cursor.column, cursor.line)) UpdateCaret();
  document_->GetUndoManager().NextGroup();
  return 1;
}

// Returns whether anything was invalidated. Changed lines outside the view keep their redraw flag,
// since only visible rows are visited.
bool EditPane::InvalidateChangedLines() {
  if (document_->TakeFullRepaint()) {
    win::InvalidateRect(Handle(), nullptr, win::FALSE);
    return true;
  }
  const PaneScroller& s = *scroller_;
  const int top = s.positionY;
  const int last = top + (s.visibleCells.bottom - s.visibleCells.top);
  const int stored = document_->StoredLineCount();
  bool any = false;
  // The view can reach past the stored lines, so both limits are needed.
  for (int index = top; index <= last && index < stored; ++index) {
    TextLine& line = document_->LineAt(index);
    if (!line.NeedsRedraw()) continue;
    int y = (index - top) * s.unitHeight;
    win::RECT row{0, y, (s.visibleCells.right + 1) * s.unitWidth, y + s.unitHeight};
    win::InvalidateRect(Handle(), &row, win::FALSE);
    // Cleared once the row is queued, so the next call does not invalidate it again.
    line.ClearRedraw();
    any = true;
  }
  return any;
}

int EditPane::OnCharacter(win::UINT message, int character, win::LPARAM keyData) {
  int modifiers = 0;
  // Bit 29 of the key data is set while Alt is down. Ctrl and Alt together give 6.
  if (keyData & (win::LPARAM{1} << 29)) modifiers += 4;
  if (win::GetKeyState(win::VK_CONTROL) & 0x8000) modifiers += 2;
  int taken = commands_ ? commands_->InsertTypedChar(character, modifiers) : 0;
  // An Alt+letter the typed-character path leaves goes on to the frame's menu.
  if (message == win::WM_SYSCHAR && !taken) return 0;
  UpdateView();
  InvalidateChangedLines();
  return 1;
}

int EditPane::OnFocus(bool gained, win::HWND other) {
  if (gained) {
    TextPosition cursor = document_->CursorPosition();
    scroller_->EnsureVisible(cursor.column, cursor.line);
    // Runs even when nothing scrolled, unlike in UpdateView, because the focus change itself calls
    // for the caret.
    UpdateCaret();
  }
  return kit::Pane::OnFocus(gained, other);
}

int EditPane::OnSize(win::WPARAM kind, int width, int height) {
  // The client size comes first, because UpdateRanges derives the clip and the visible cells from
  // it.
  scroller_->SetClientSize(width, height);
  scroller_->UpdateRanges();
  Invalidate(true);
  return kit::Pane::OnSize(kind, width, height);
}

// Reports the background as erased; the opaque painter covers it, which avoids flicker.
int EditPane::OnEraseBackground(win::HDC) { return 1; }
