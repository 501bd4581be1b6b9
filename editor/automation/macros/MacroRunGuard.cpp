/*
 * Counts the nested run scopes and, when the outermost one ends, posts the close that was deferred
 * meanwhile, if any.
 */
#include "editor/automation/macros/MacroRunGuard.h"

#include "platform/win/Gui.h"

namespace {

int runDepth = 0;
win::HWND pendingClose = nullptr;

}  // namespace

MacroRunScope::MacroRunScope() { ++runDepth; }

MacroRunScope::~MacroRunScope() {
  if (--runDepth > 0 || pendingClose == nullptr) return;
  const win::HWND frame = pendingClose;
  pendingClose = nullptr;
  // The frame may have been destroyed since its close was deferred.
  if (win::IsWindow(frame)) win::PostMessageA(frame, win::WM_CLOSE, 0, 0);
}

bool MacroRunActive() { return runDepth > 0; }

void DeferCloseUntilMacroEnds(win::HWND frame) { pendingClose = frame; }
