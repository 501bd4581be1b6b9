// Where the document types report a profile that cannot be read or written.
// The document engine does not know the status bar; the main frame points
// this at ReportStatus on its bar. Unset, only the error beep sounds.
#pragma once

using ProfileReporter = void (*)(const char* text, int beepKind, int transient);

void SetProfileReporter(ProfileReporter reporter);

// Formats string id with the name and reports it as a held error.
void ReportProfileError(int id, const char* name);
