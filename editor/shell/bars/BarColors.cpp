/*
 * Keeps four system colours in one shared record, filled by an explicit load or by the first read;
 * calling LoadBarColors again overwrites the record in place.
 */
#include "editor/shell/bars/BarColors.h"

#include "platform/win/Gui.h"

namespace {
BarColors g_colors;
bool g_loaded = false;
}  // namespace

void LoadBarColors() {
  g_colors.face = win::GetSysColor(win::COLOR_BTNFACE);
  g_colors.highlight = win::GetSysColor(win::COLOR_BTNHIGHLIGHT);
  g_colors.shadow = win::GetSysColor(win::COLOR_BTNSHADOW);
  g_colors.frame = win::GetSysColor(win::COLOR_WINDOWFRAME);
  g_loaded = true;
}

const BarColors& GetBarColors() {
  if (!g_loaded) LoadBarColors();
  return g_colors;
}
