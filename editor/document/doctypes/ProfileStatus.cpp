#include "editor/document/doctypes/ProfileStatus.h"

#include "editor/document/helpers/MessageBoxes.h"
#include "editor/document/helpers/MessageText.h"

namespace {
ProfileReporter reporter = nullptr;
}

void SetProfileReporter(ProfileReporter newReporter) { reporter = newReporter; }

void ReportProfileError(int id, const char* name) {
  const char* text = TheMessageText().Format(id, name);
  if (reporter != nullptr)
    reporter(text, -1, 0);
  else
    AlertBeep(16);
}
