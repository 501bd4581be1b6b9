#pragma once
// The main frame's window as the helpers know it: owner of message boxes and of the wait cursor.

#include "platform/win/Types.h"

// The frame sets its window once it exists and clears it when it goes.
void SetMainFrameWindow(win::HWND window);
// nullptr while there is no main frame window.
win::HWND MainFrameWindow();
