// Runs writers in processes of their own at the same time, as two programs
// sharing a settings file would.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <vector>

// Calls write(writer) for writers 0 .. count-1, each in a forked child that
// exits 1 when its call answers false; true when every child exited with 0.
template <typename Write>
bool RunConcurrentWriters(int count, Write write) {
  std::vector<pid_t> children;
  for (int w = 0; w < count; ++w) {
    const pid_t child = fork();
    if (child < 0) break;
    if (child == 0) _exit(write(w) ? 0 : 1);
    children.push_back(child);
  }
  bool all = static_cast<int>(children.size()) == count;
  for (const pid_t child : children) {
    int status = 0;
    all =
        waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0 && all;
  }
  return all;
}
