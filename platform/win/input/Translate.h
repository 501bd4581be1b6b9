// Key-downs into characters.
#pragma once

#include "platform/win/Types.h"

namespace win {

// WM_KEYDOWN gives WM_CHAR and WM_SYSKEYDOWN gives WM_SYSCHAR, queued ahead of everything:
// the character the window system typed, or the US-layout character of the key (Ctrl+A 1,
// Enter 13, Backspace 8, Tab 9, Esc 27). A typed character with no ANSI byte makes none.
BOOL TranslateMessage(const MSG* msg);

// The character of a key with that modifier state, -1 for none.
int CharacterOfKey(int virtualKey, bool shift, bool ctrl, bool capsLock);

}  // namespace win
