// The menu mode: the nested loop that runs while a menu bar or pop-up menu is open.
#pragma once

#include <vector>

#include "platform/win/Types.h"

namespace win {

inline constexpr UINT WM_INITMENU = 0x0116;
inline constexpr UINT WM_INITMENUPOPUP = 0x0117;

inline constexpr UINT TPM_LEFTBUTTON = 0x0000;
inline constexpr UINT TPM_RIGHTBUTTON = 0x0002;
inline constexpr UINT TPM_LEFTALIGN = 0x0000;
inline constexpr UINT TPM_CENTERALIGN = 0x0004;
inline constexpr UINT TPM_RIGHTALIGN = 0x0008;
inline constexpr UINT TPM_RETURNCMD = 0x0100;

// Opens the pop-up at the screen point and runs the menu mode until it closes. A chosen item
// is posted to the owner as WM_COMMAND (answered instead with TPM_RETURNCMD).
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner,
                    const RECT* rect);

namespace detail {

struct MenuLevel {
  HMENU menu = nullptr;
  int highlighted = -1;  // position of the highlighted item, -1 for none
};

// What the presenter shows while a menu is open.
struct MenuLoopState {
  HWND owner = nullptr;
  bool fromBar = false;  // levels[0] is the owner's menu bar
  POINT origin;          // screen point of a tracked pop-up
  UINT trackFlags = 0;
  std::vector<MenuLevel> levels;  // the bar (when fromBar), then each open pop-up
};
// nullptr when no menu is open.
const MenuLoopState* CurrentMenuLoop();

// The window system's input to an open menu, posted as a thread message the menu mode takes.
enum class MenuInput : WPARAM { Highlight = 1, Choose = 2, Cancel = 3 };
inline constexpr UINT WM_MENUINPUT = 0x01E0;  // ours: wParam MenuInput, lParam packed below
void PostMenuInput(MenuInput input, HMENU menu, int position);

// The menu bar of the owner (or the pop-up at that bar position) opens, as the menu key,
// Alt+letter or a click on the bar does; answers when the menu mode has ended.
void RunMenuBar(HWND owner, int openPosition, int mnemonic);
// Menu keys reaching DefWindowProc: Alt pressed and released alone, Alt+letter, F10; a
// WM_KEYDOWN of VK_MENU sent to the owner of an open menu closes it. True when taken.
bool MenuKeyMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Every key and button message leaving the queue: Alt opens the bar on release only when no
// other key or button went down since it did, whoever took those messages.
void NoteMenuKey(const MSG& msg);

}  // namespace detail

}  // namespace win
