// Menus as models: building, changing and querying menus, menu bars and the system menu.
#pragma once

#include "platform/win/Types.h"

namespace win {

// Item kinds, states and how an item is addressed.
inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_UNCHECKED = 0x0000;
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_POPUP = 0x0010;
inline constexpr UINT MF_MENUBARBREAK = 0x0020;
inline constexpr UINT MF_MENUBREAK = 0x0040;
inline constexpr UINT MF_HILITE = 0x0080;
inline constexpr UINT MF_SEPARATOR = 0x0800;
inline constexpr UINT MF_SYSMENU = 0x2000;
inline constexpr UINT MF_HELP = 0x4000;
inline constexpr UINT MF_MOUSESELECT = 0x8000;

// System commands (WM_SYSCOMMAND and the system menu's items).
inline constexpr UINT SC_SIZE = 0xF000;
inline constexpr UINT SC_MOVE = 0xF010;
inline constexpr UINT SC_MINIMIZE = 0xF020;
inline constexpr UINT SC_MAXIMIZE = 0xF030;
inline constexpr UINT SC_NEXTWINDOW = 0xF040;
inline constexpr UINT SC_PREVWINDOW = 0xF050;
inline constexpr UINT SC_CLOSE = 0xF060;
inline constexpr UINT SC_MOUSEMENU = 0xF090;
inline constexpr UINT SC_KEYMENU = 0xF100;
inline constexpr UINT SC_RESTORE = 0xF120;

HMENU CreateMenu();
HMENU CreatePopupMenu();
// A menu template of the installed resources (its pop-ups are made with it); nullptr when
// there is none of that number.
HMENU LoadMenuA(HINSTANCE instance, LPCSTR name);
// Destroys the menu and its pop-ups; a window whose bar it was has none afterwards.
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);

// text is the item's text for MF_STRING; for MF_POPUP, id is the pop-up's handle.
BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR id, LPCSTR text);
// Before the item addressed (by command or MF_BYPOSITION); a position past the end appends.
BOOL InsertMenuA(HMENU menu, UINT item, UINT flags, UINT_PTR id, LPCSTR text);
BOOL ModifyMenuA(HMENU menu, UINT item, UINT flags, UINT_PTR id, LPCSTR text);
// Takes the item out; RemoveMenu keeps its pop-up alive, DeleteMenu destroys it.
BOOL RemoveMenu(HMENU menu, UINT item, UINT flags);
BOOL DeleteMenu(HMENU menu, UINT item, UINT flags);
// Answer the previous state (MF_GRAYED | MF_DISABLED, or MF_CHECKED), -1 when no such item.
DWORD EnableMenuItem(HMENU menu, UINT item, UINT enable);
DWORD CheckMenuItem(HMENU menu, UINT item, UINT check);

HMENU GetSubMenu(HMENU menu, int position);
// -1 for a menu that does not exist.
int GetMenuItemCount(HMENU menu);
// The command id; 0 for a separator, -1 (0xFFFFFFFF) for a pop-up or no item.
UINT GetMenuItemID(HMENU menu, int position);
// Copies up to size - 1 characters; answers the length copied (the text's length when
// buffer is null), 0 when there is no such item.
int GetMenuStringA(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags);
// The item's flags; for a pop-up the item count in the high byte. -1 when no such item.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);

// The window's menu bar; the old one is not destroyed. Nullptr removes the bar.
BOOL SetMenu(HWND hwnd, HMENU menu);
HMENU GetMenu(HWND hwnd);
// Shows the bar's present state (the presenter rebuilds it).
BOOL DrawMenuBar(HWND hwnd);
// The window's own copy of the system menu; revert drops the copy (answers nullptr).
HMENU GetSystemMenu(HWND hwnd, BOOL revert);

inline constexpr auto& LoadMenu = LoadMenuA;
inline constexpr auto& AppendMenu = AppendMenuA;
inline constexpr auto& InsertMenu = InsertMenuA;
inline constexpr auto& ModifyMenu = ModifyMenuA;
inline constexpr auto& GetMenuString = GetMenuStringA;

}  // namespace win
