// The keyboard's present state from the window system, where it offers one (the X11 keymap).
#pragma once

#include <optional>

namespace qt {

// Whether the key is down now; nullopt where the window system cannot say.
std::optional<bool> QueryKeyDown(int virtualKey);
// A key event showed which physical key (Linux input code) makes the virtual key.
void NoteKeyCode(int virtualKey, int inputCode);

}  // namespace qt
