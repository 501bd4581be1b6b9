#pragma once
// The colours every bar, bar button, bar pane and About panel paints with, read from the
// system once at start (LoadBarColors) and not re-read when the system colours change.

#include "platform/win/Types.h"

struct BarColors {
  win::COLORREF face = 0;
  win::COLORREF highlight = 0;
  win::COLORREF shadow = 0;
  win::COLORREF frame = 0;
};

void LoadBarColors();
// Reads the colours on first use when LoadBarColors has not run.
const BarColors& GetBarColors();
