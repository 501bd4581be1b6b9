// Qt key events as Windows virtual keys, scan codes and typed ANSI bytes.
#pragma once

#include "platform/win/input/InputEvents.h"

class QKeyEvent;

namespace qt {

// The key event as the core sees it: OEM keys by their US-layout place where the window
// system gives the physical key, keypad keys apart, the typed character as its ANSI byte.
win::input::KeyEvent KeyEventFromQt(const QKeyEvent& event, bool down);
// Posts the key to the core (to its focus window), as every widget that takes keys does.
void PostQtKey(QKeyEvent& event, bool down);

}  // namespace qt
