// The thread's message queue: send, post, peek, get, dispatch, quit and registered messages.
#pragma once

#include "platform/win/Types.h"

namespace win {

inline constexpr UINT PM_NOREMOVE = 0x0000;
inline constexpr UINT PM_REMOVE = 0x0001;
inline constexpr UINT PM_NOYIELD = 0x0002;

// Calls the window's procedure at once; 0 for a window that does not exist. A window of
// another process (a DDE partner) gets it through the peer link and answers over it.
LRESULT SendMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// HWND_BROADCAST posts to every unowned top-level window of this process and of the user's
// other processes that listen (a registered message only where it was registered); a null
// window posts a message for the thread.
BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Order of retrieval: posted and input messages, WM_QUIT, WM_PAINT, WM_TIMER.
BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
// FALSE for WM_QUIT. Waits while nothing is there; with no presenter and nothing that could
// ever arrive it answers WM_QUIT (exit code 0) rather than waiting forever.
BOOL GetMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax);
BOOL WaitMessage();
LRESULT DispatchMessageA(const MSG* msg);
// WM_QUIT stays in the queue until a get or a removing peek takes it.
void PostQuitMessage(int exitCode);
// One id per name (names match without regard to case), from 0xC000 on, the same in all the
// user's processes; 0 for no name.
UINT RegisterWindowMessageA(LPCSTR name);
LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
DWORD GetMessageTime();
POINT GetMessagePosPoint();
// Milliseconds since the program started.
DWORD GetTickCount();

inline constexpr auto& SendMessage = SendMessageA;
inline constexpr auto& PostMessage = PostMessageA;
inline constexpr auto& PeekMessage = PeekMessageA;
inline constexpr auto& GetMessage = GetMessageA;
inline constexpr auto& DispatchMessage = DispatchMessageA;
inline constexpr auto& RegisterWindowMessage = RegisterWindowMessageA;
inline constexpr auto& CallWindowProc = CallWindowProcA;

namespace detail {
// Input from the window system enters the queue here, stamped with time and cursor position.
void PostInput(MSG msg);
// Like PostInput; a move replaces a move still waiting at the end for the same window.
void PostMouseInput(MSG msg);
// Queued ahead of everything else (the characters TranslateMessage makes).
void PostInFront(const MSG& msg);
// This process registered the message (a broadcast of it from another process is wanted).
bool IsRegisteredHere(UINT message);
// Drops everything queued and every timer, for tests that start from a clean state.
void ResetQueue();
}  // namespace detail

}  // namespace win
