// The MDI client ("MDICLIENT"), its messages and the frame's and children's default procedures.
#pragma once

#include "platform/win/Types.h"

namespace win {

inline constexpr DWORD WS_EX_MDICHILD = 0x00000040;

inline constexpr UINT WM_CHILDACTIVATE = 0x0022;
inline constexpr UINT WM_MDICREATE = 0x0220;
inline constexpr UINT WM_MDIDESTROY = 0x0221;
inline constexpr UINT WM_MDIACTIVATE = 0x0222;
inline constexpr UINT WM_MDIRESTORE = 0x0223;
inline constexpr UINT WM_MDINEXT = 0x0224;
inline constexpr UINT WM_MDIMAXIMIZE = 0x0225;
inline constexpr UINT WM_MDITILE = 0x0226;
inline constexpr UINT WM_MDICASCADE = 0x0227;
inline constexpr UINT WM_MDIICONARRANGE = 0x0228;
inline constexpr UINT WM_MDIGETACTIVE = 0x0229;
inline constexpr UINT WM_MDISETMENU = 0x0230;
inline constexpr UINT WM_MDIREFRESHMENU = 0x0234;

inline constexpr WPARAM MDITILE_VERTICAL = 0x0000;    // side by side
inline constexpr WPARAM MDITILE_HORIZONTAL = 0x0001;  // one above the other
inline constexpr WPARAM MDITILE_SKIPDISABLED = 0x0002;

// lpCreateParams of the MDI client.
struct CLIENTCREATESTRUCT {
  HMENU hWindowMenu = nullptr;
  UINT idFirstChild = 0;
};

// WM_MDICREATE's lParam; CW_USEDEFAULT places and sizes the child as a cascade does.
struct MDICREATESTRUCTA {
  LPCSTR szClass = nullptr;
  LPCSTR szTitle = nullptr;
  HINSTANCE hOwner = nullptr;
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  DWORD style = 0;
  LPARAM lParam = 0;
};
using MDICREATESTRUCT = MDICREATESTRUCTA;

LRESULT DefFrameProcA(HWND frame, HWND client, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DefMDIChildProcA(HWND child, UINT message, WPARAM wParam, LPARAM lParam);
// Ctrl+F4 closes the active child, Ctrl+F6 and Ctrl+Shift+F6 go to the next and previous one.
BOOL TranslateMDISysAccel(HWND client, MSG* msg);

inline constexpr auto& DefFrameProc = DefFrameProcA;
inline constexpr auto& DefMDIChildProc = DefMDIChildProcA;

}  // namespace win
