#pragma once
// The nested wait cursor shown over the main frame during long operations.

// The outermost call captures the mouse for the frame and shows the wait cursor; deeper
// calls only count. Without a frame window nothing happens and nothing is counted.
void BeginWaitCursor();
// Takes one level off; at 0 the frame gets its cursor back and the capture ends.
// An unmatched call leaves the count at 0.
void EndWaitCursor();
int WaitCursorDepth();

// The wait cursor for the lifetime of a scope, ended on every way out.
class WaitCursorScope {
 public:
  WaitCursorScope() { BeginWaitCursor(); }
  ~WaitCursorScope() { EndWaitCursor(); }
  WaitCursorScope(const WaitCursorScope&) = delete;
  WaitCursorScope& operator=(const WaitCursorScope&) = delete;
};
