// The stamp commands: the date, the time, and the document's name, size and file time typed
// at the cursor.
#pragma once

#include <ctime>
#include <span>
#include <string>

#include "editor/commands/table/CommandTable.h"

// The local time as the stamps read it.
struct StampClock {
  std::tm local{};
  int hundredths = 0;
};

// The clock the stamps read (the system's unless a test set another); null restores it.
using StampClockSource = StampClock (*)();
void SetStampClockSource(StampClockSource source);

// The 24 characters of the C library's ctime form, without its newline.
std::string CtimeText(const std::tm& local);

std::span<const CommandHandlerBinding> StampCommands();
