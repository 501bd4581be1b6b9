#include "editor/automation/runner/ChildReaper.h"

#include <sys/wait.h>

#include <algorithm>

namespace {
constexpr unsigned kReapIntervalMs = 1000;
}

ChildReaper& ChildReaper::Instance() {
  // Never destroyed: its timer must not outlive the window layer at exit.
  static ChildReaper* reaper = new ChildReaper;
  return *reaper;
}

void ChildReaper::Adopt(pid_t child) {
  if (child <= 0) return;
  children_.push_back(child);
  if (!timer_) timer_ = std::make_unique<kit::Timer>(this, &ChildReaper::OnTimer, kReapIntervalMs);
}

int ChildReaper::ReapEnded() {
  std::erase_if(children_, [](pid_t child) {
    int status = 0;
    return ::waitpid(child, &status, WNOHANG) != 0;  // ended, or not ours any more
  });
  return Pending();
}

void ChildReaper::OnTimer() {
  if (ReapEnded() == 0) timer_.reset();
}
