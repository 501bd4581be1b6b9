#include "editor/document/helpers/WaitCursor.h"

#include "editor/document/helpers/MainFrameWindow.h"
#include "platform/win/Backend.h"

namespace {
int depth = 0;
win::HWND shownOn = nullptr;  // the frame the cursor went up on, to give back the same one
}

void BeginWaitCursor() {
    if (depth == 0) {
        win::HWND frame = MainFrameWindow();
        if (!frame) return;
        shownOn = frame;
        win::CurrentBackend().ShowWaitCursor(frame, true);
    }
    ++depth;
}

void EndWaitCursor() {
    if (depth == 0) return;
    if (--depth == 0) {
        win::CurrentBackend().ShowWaitCursor(shownOn, false);
        shownOn = nullptr;
    }
}

int WaitCursorDepth() { return depth; }
