#include "editor/document/text/DocumentStatus.h"

#include "editor/document/helpers/MessageBoxes.h"

namespace {
DocumentStatusReporter reporter = nullptr;
}

void SetDocumentStatusReporter(DocumentStatusReporter newReporter) { reporter = newReporter; }

void ReportDocumentStatus(const char* text, int beepKind, int transient) {
  if (reporter)
    reporter(text, beepKind, transient);
  else
    AlertBeep(beepKind < 0 ? 16 : beepKind);
}
