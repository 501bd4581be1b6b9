// Where dialogs appear: over their owner or in the middle of the screen, always kept on it.
#pragma once

#include "platform/win/Types.h"

namespace kit {
class Window;
}

// Centres a dialog over its owner, kept on the screen.
void CenterOverOwner(kit::Window& dialog);
void CenterOverOwner(win::HWND window);
// Centres a window on the screen.
void CenterOnScreen(kit::Window& window);
