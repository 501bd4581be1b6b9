// Creating and destroying windows, their default procedure and their family.
#pragma once

#include "platform/win/Types.h"

namespace win {

struct CREATESTRUCTA {
  LPVOID lpCreateParams = nullptr;
  HINSTANCE hInstance = nullptr;
  HMENU hMenu = nullptr;
  HWND hwndParent = nullptr;
  int cy = 0;
  int cx = 0;
  int y = 0;
  int x = 0;
  LONG style = 0;
  LPCSTR lpszName = nullptr;
  LPCSTR lpszClass = nullptr;
  DWORD dwExStyle = 0;
};
using CREATESTRUCT = CREATESTRUCTA;

// Sends WM_NCCREATE, WM_CREATE (-1 refuses), WM_SIZE and WM_MOVE; shows the window when
// WS_VISIBLE is given. For a child, menu is its id; a top-level window with a parent is owned.
HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     LPVOID param);
// Destroys owned windows and children too: WM_DESTROY before the children's, WM_NCDESTROY after.
BOOL DestroyWindow(HWND hwnd);
// False for a destroyed window or any other value; never touches freed memory.
BOOL IsWindow(HWND hwnd);
LRESULT DefWindowProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// The parent of a child, the owner of a top-level window.
HWND GetParent(HWND hwnd);
BOOL IsChild(HWND parent, HWND hwnd);
// Stands for the screen.
HWND GetDesktopWindow();
int GetDlgCtrlID(HWND hwnd);
HWND GetDlgItem(HWND parent, int id);

inline constexpr auto& CreateWindowEx = CreateWindowExA;
inline constexpr auto& DefWindowProc = DefWindowProcA;

}  // namespace win
