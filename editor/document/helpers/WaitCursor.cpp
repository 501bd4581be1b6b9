#include "editor/document/helpers/WaitCursor.h"

#include "editor/document/helpers/MainFrameWindow.h"
#include "platform/win/cursor/Cursor.h"
#include "platform/win/input/Mouse.h"

namespace {
int depth = 0;
win::HCURSOR savedCursor = nullptr;
}  // namespace

void BeginWaitCursor() {
  if (depth == 0) {
    win::HWND frame = MainFrameWindow();
    if (!frame) return;
    // The capture keeps every other window from mouse input while the cursor says wait.
    win::SetCapture(frame);
    savedCursor = win::SetCursor(win::LoadCursor(nullptr, win::IDC_WAIT));
  }
  ++depth;
}

void EndWaitCursor() {
  if (depth == 0) return;
  if (--depth == 0) {
    win::SetCursor(savedCursor);
    savedCursor = nullptr;
    win::ReleaseCapture();
  }
}

int WaitCursorDepth() { return depth; }
