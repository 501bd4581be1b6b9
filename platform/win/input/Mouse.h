// Mouse capture and the cursor position.
#pragma once

#include "platform/win/Types.h"

namespace win {

// Every mouse message goes to the capturing window until it is released.
HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();
BOOL GetCursorPos(POINT* point);
UINT GetDoubleClickTime();

}  // namespace win
