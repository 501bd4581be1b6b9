// Where dialogs appear: over their owner or in the middle of the screen, always kept on it.
#pragma once

namespace kit {
class Window;
}

// Centres a dialog over its owner, kept on the screen.
void CenterOverOwner(kit::Window& dialog);
// Centres a window on the screen.
void CenterOnScreen(kit::Window& window);
