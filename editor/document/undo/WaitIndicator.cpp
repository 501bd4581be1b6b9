#include "editor/document/undo/WaitIndicator.h"

namespace {
WaitIndicator* installed = nullptr;
}

WaitIndicator* CurrentWaitIndicator() { return installed; }

void InstallWaitIndicator(WaitIndicator* indicator) { installed = indicator; }
