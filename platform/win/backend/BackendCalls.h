// The Win32 calls that the backend answers: MessageBox, MessageBeep, GetAsyncKeyState, waveOutGetNumDevs.
#pragma once

#include "platform/win/Backend.h"

namespace win {

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style);
BOOL MessageBeep(UINT type);
SHORT GetAsyncKeyState(int virtualKey);
UINT waveOutGetNumDevs();

}  // namespace win
