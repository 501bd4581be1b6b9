// Window words (id, style, procedure, user data, class extra bytes) and window text.
#pragma once

#include "platform/win/Types.h"

namespace win {

// Non-negative indexes address the class's window-extra bytes: 32-bit values here, values as
// wide as a pointer through the Ptr forms.
LONG_PTR GetWindowLongA(HWND hwnd, int index);
LONG_PTR SetWindowLongA(HWND hwnd, int index, LONG_PTR value);
LONG_PTR GetWindowLongPtrA(HWND hwnd, int index);
LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value);
// Both go through WM_SETTEXT and WM_GETTEXT, so a class can answer them itself.
BOOL SetWindowTextA(HWND hwnd, LPCSTR text);
int GetWindowTextA(HWND hwnd, LPSTR buffer, int size);
int GetWindowTextLengthA(HWND hwnd);

inline constexpr auto& GetWindowLong = GetWindowLongA;
inline constexpr auto& SetWindowLong = SetWindowLongA;
inline constexpr auto& GetWindowLongPtr = GetWindowLongPtrA;
inline constexpr auto& SetWindowLongPtr = SetWindowLongPtrA;
inline constexpr auto& SetWindowText = SetWindowTextA;
inline constexpr auto& GetWindowText = GetWindowTextA;
inline constexpr auto& GetWindowTextLength = GetWindowTextLengthA;

}  // namespace win
