// Walking a window's children: enumeration and the z-order relations of GetWindow.
#pragma once

#include "platform/win/Types.h"

namespace win {

inline constexpr UINT GW_HWNDFIRST = 0;
inline constexpr UINT GW_HWNDLAST = 1;
inline constexpr UINT GW_HWNDNEXT = 2;
inline constexpr UINT GW_HWNDPREV = 3;
inline constexpr UINT GW_OWNER = 4;
inline constexpr UINT GW_CHILD = 5;

using WNDENUMPROC = BOOL (*)(HWND, LPARAM);

// Every descendant, each child before its own children, topmost first; stops when the
// procedure answers FALSE. Windows made or destroyed meanwhile are not visited.
BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam);
// GW_CHILD: the topmost child; GW_HWNDNEXT/PREV: the sibling below/above; GW_HWNDFIRST/LAST:
// the topmost/bottom sibling; GW_OWNER: a top-level window's owner.
HWND GetWindow(HWND hwnd, UINT relation);

}  // namespace win
