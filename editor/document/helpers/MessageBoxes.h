#pragma once
// Message boxes owned by the main frame, and the beeps of the beep kinds 0, 16, 32, 48, 64.

#include "platform/win/Types.h"

// A box owned by the main frame window (no owner before it exists); the button pressed.
int ShowMessageBox(const char* text, const char* caption, win::UINT style);
int MessageBoxFor(win::HWND owner, const char* text, const char* caption, win::UINT style);
// Silent for kind 0 or with the option MakeSound off; every kind sounds as 64 when no
// wave-output device was counted at start. Always 1.
int AlertBeep(int kind);
