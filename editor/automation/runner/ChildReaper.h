// Children whose runner is gone: each is reaped when it ends, by a kit timer that runs
// while any is left, so no ended child stays a zombie.
#pragma once

#include <sys/types.h>

#include <memory>
#include <vector>

#include "platform/kit/EventHandler.h"
#include "platform/kit/Timer.h"

class ChildReaper : public kit::EventHandler {
 public:
  static ChildReaper& Instance();

  void Adopt(pid_t child);
  // Reaps the children that have ended; the number still running.
  int ReapEnded();
  int Pending() const { return static_cast<int>(children_.size()); }

 private:
  void OnTimer();

  std::vector<pid_t> children_;
  std::unique_ptr<kit::Timer> timer_;
};
