// A process named so that a reused process id is not taken for the process that died.
#pragma once

#include <string>

namespace win::peer {

struct ProcessIdentity {
  int pid = 0;
  unsigned long long started = 0;  // the kernel's start time (clock ticks after boot)
};

ProcessIdentity ThisProcess();
// The process still runs (and is the same one: same id, same start time).
bool IsAlive(const ProcessIdentity& process);

}  // namespace win::peer
