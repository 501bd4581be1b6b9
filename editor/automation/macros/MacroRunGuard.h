// Script runs and keyboard-macro playbacks in progress. The main frame's close waits for the
// last of them to end: the run still uses the documents, windows and context it would free.
#pragma once

#include "platform/win/Types.h"

class MacroRunScope {
 public:
  MacroRunScope();
  // The last scope to end posts WM_CLOSE to a frame whose close was deferred.
  ~MacroRunScope();
  MacroRunScope(const MacroRunScope&) = delete;
  MacroRunScope& operator=(const MacroRunScope&) = delete;
};

bool MacroRunActive();
// Remembers the frame to close when the runs have ended.
void DeferCloseUntilMacroEnds(win::HWND frame);
