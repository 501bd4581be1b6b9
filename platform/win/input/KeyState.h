// The key-state table as of the message being processed, and virtual-key mapping.
#pragma once

#include "platform/win/Types.h"

namespace win {

// Bit 15 while down, bit 0 toggled (Num Lock, Caps Lock, Scroll Lock and every key count
// their presses), as of the last key or mouse message taken from the queue.
SHORT GetKeyState(int virtualKey);
BOOL GetKeyboardState(BYTE* state);

inline constexpr UINT MAPVK_VK_TO_CHAR = 2;
// Type 2: the unshifted character of a key on the US layout (letters upper case), 0 for none.
UINT MapVirtualKeyA(UINT code, UINT type);
inline constexpr auto& MapVirtualKey = MapVirtualKeyA;

namespace detail {
// The state of the last key and button events seen, before the program took them.
bool AsyncKeyDown(int virtualKey);
void SetAsyncKeyDown(int virtualKey, bool down);
// The window system's lock lights; both tables follow.
void SetLockToggled(int virtualKey, bool on);
// A key or mouse message leaves the queue.
void ApplyToKeyState(const MSG& msg);
void ResetKeyState();
}  // namespace detail

}  // namespace win
