// The modal loop of a Qt window that the program's own queue runs (its timers and paints go on
// while the window is up).
#pragma once

class QWidget;

namespace qt {

// Shows the window and takes the program's messages until the window is hidden or destroyed;
// a WM_QUIT ends the loop and is put back for the caller's loop. True when it ended so.
bool RunInProgramQueue(QWidget* window);

}  // namespace qt
