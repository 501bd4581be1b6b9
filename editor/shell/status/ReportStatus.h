#pragma once
// The one way every part of the editor puts a message on the status line.

#include "editor/shell/status/MainStatusBar.h"

// Beep kind -1 marks an error: it sounds as 16, stays until replaced and, while it still
// counts as shown, later messages are dropped unheard. Other kinds (0, 16, 32, 48, 64) are
// only sounds. Without a status bar (early in start-up) only the sound is made.
void ReportStatus(MainStatusBar* bar, const char* text, int beepKind, int transient = 1);
