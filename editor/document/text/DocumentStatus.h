#pragma once
// Where documents put their status-line messages. The document engine does not
// know the status bar; the main frame points this at ReportStatus on its bar.
// Unset, only the beep sounds.

using DocumentStatusReporter = void (*)(const char* text, int beepKind, int transient);

void SetDocumentStatusReporter(DocumentStatusReporter reporter);

// Beep kind -1 is an error (held, beep 16); 0 is silent.
void ReportDocumentStatus(const char* text, int beepKind, int transient = 1);
