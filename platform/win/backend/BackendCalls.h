// The Win32 calls that the backend answers: MessageBox, ChooseFont, MessageBeep, GetAsyncKeyState,
// waveOutGetNumDevs.
#pragma once

#include "platform/win/Backend.h"

namespace win {

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style);
BOOL ChooseFont(CHOOSEFONTA* choice);
BOOL MessageBeep(UINT type);
SHORT GetAsyncKeyState(int virtualKey);
UINT waveOutGetNumDevs();

}  // namespace win
