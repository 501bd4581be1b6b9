#include "platform/win/peer/ProcessIdentity.h"

#include <unistd.h>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace win::peer {

namespace {

// Field 22 of /proc/<pid>/stat; 0 when the process does not exist.
unsigned long long StartTime(int pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text;
  if (!std::getline(in, text)) return 0;
  // The command name in parentheses may hold blanks; the fields after it are plain.
  std::size_t close = text.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(text.substr(close + 1));
  std::string field;
  for (int i = 3; i <= 22; ++i)
    if (!(fields >> field)) return 0;
  return std::strtoull(field.c_str(), nullptr, 10);
}

}  // namespace

ProcessIdentity ThisProcess() {
  static ProcessIdentity cached;
  int pid = static_cast<int>(::getpid());
  if (cached.pid != pid) cached = {pid, StartTime(pid)};  // again in a forked child
  return cached;
}

bool IsAlive(const ProcessIdentity& process) {
  if (process.pid <= 0) return false;
  unsigned long long started = StartTime(process.pid);
  return started != 0 && started == process.started;
}

}  // namespace win::peer
