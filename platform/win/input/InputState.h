// What the queue does with input as a message leaves it.
#pragma once

#include "platform/win/Types.h"

namespace win::detail {

// Key state follows key and mouse messages; a mouse message first asks for the cursor
// (WM_SETCURSOR) unless the mouse is captured.
void OnMessageRetrieved(const MSG& msg);
// The screen position of the last mouse event seen (no presenter: where tests put it).
POINT LastCursorPos();

}  // namespace win::detail
