#pragma once

// Shows the user that a long undo or redo is running; the wait cursor of the
// Windows helpers fills this in.
class WaitIndicator {
 public:
  virtual ~WaitIndicator() = default;
  virtual void Begin() = 0;
  virtual void End() = 0;
};

// The program-wide indicator, or null when none is installed.
WaitIndicator* CurrentWaitIndicator();

// Installs the indicator (null removes it); the object must outlive its
// installation.
void InstallWaitIndicator(WaitIndicator* indicator);
