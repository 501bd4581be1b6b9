// The message-filter hook (WH_MSGFILTER) that modal loops and menus call.
#pragma once

#include "platform/win/Types.h"

namespace win {

inline constexpr int WH_MSGFILTER = -1;

using HOOKPROC = LRESULT (*)(int code, WPARAM wParam, LPARAM lParam);

// Only WH_MSGFILTER for this thread; the newest hook is called first.
HHOOK SetWindowsHookExA(int idHook, HOOKPROC proc, HINSTANCE module, DWORD threadId);
BOOL UnhookWindowsHookEx(HHOOK hook);
LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam);
// Runs the hook chain on a message of a modal loop; TRUE when a hook took it.
BOOL CallMsgFilterA(MSG* msg, int code);

inline constexpr auto& SetWindowsHookEx = SetWindowsHookExA;
inline constexpr auto& CallMsgFilter = CallMsgFilterA;

}  // namespace win
