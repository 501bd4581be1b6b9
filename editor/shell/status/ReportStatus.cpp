#include "editor/shell/status/ReportStatus.h"

#include "editor/document/helpers/MessageBoxes.h"

void ReportStatus(MainStatusBar* bar, const char* text, int beepKind, int transient) {
  if (bar) {
    bar->keepMessage = bar->keepMessage && bar->MessageShown();
    if (bar->keepMessage) return;
  }
  if (beepKind == -1) {
    if (bar) bar->keepMessage = 1;
    transient = 0;
    beepKind = 16;
  }
  AlertBeep(beepKind);
  if (bar) bar->SetMessage(text, transient, 0);
}
