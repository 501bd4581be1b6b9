// Dialogs made from the resource script's templates, the dialog manager and dialog items.
#pragma once

#include "platform/win/Backend.h"
#include "platform/win/Types.h"
#include "platform/win/controls/Controls.h"

namespace win {

using DLGPROC = std::intptr_t (*)(HWND, UINT, WPARAM, LPARAM);

// Dialog styles
inline constexpr DWORD DS_ABSALIGN = 0x0001;
inline constexpr DWORD DS_SYSMODAL = 0x0002;
inline constexpr DWORD DS_3DLOOK = 0x0004;
inline constexpr DWORD DS_SETFONT = 0x0040;
inline constexpr DWORD DS_MODALFRAME = 0x0080;
inline constexpr DWORD DS_NOIDLEMSG = 0x0100;
inline constexpr DWORD DS_SETFOREGROUND = 0x0200;
inline constexpr DWORD DS_CONTROL = 0x0400;
inline constexpr DWORD DS_CENTER = 0x0800;
inline constexpr DWORD DS_CENTERMOUSE = 0x1000;
inline constexpr DWORD DS_CONTEXTHELP = 0x2000;

// The dialog window's extra bytes: the message result, the dialog procedure, the user's value.
inline constexpr int DWLP_MSGRESULT = 0;
inline constexpr int DWLP_DLGPROC = 8;
inline constexpr int DWLP_USER = 16;
inline constexpr int DLGWINDOWEXTRA = 24;

// The default push button
inline constexpr UINT DM_GETDEFID = 0x0400;  // WM_USER
inline constexpr UINT DM_SETDEFID = 0x0401;
inline constexpr WORD DC_HASDEFID = 0x534B;

// WM_ENTERIDLE from a modal dialog's loop: wParam MSGF_DIALOGBOX, lParam the dialog.

// Modal: disables the owner, runs its own loop until EndDialog and answers its result; -1 when
// the template is missing. A WM_QUIT ends the loop (answering 0) and stays queued. Every message
// of the loop goes to the WH_MSGFILTER hook (MSGF_DIALOGBOX) first, then IsDialogMessage.
std::intptr_t DialogBoxParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc,
                              LPARAM param);
std::intptr_t DialogBoxA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc);
// Modeless: shown when the template has WS_VISIBLE; the caller runs IsDialogMessage.
HWND CreateDialogParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc,
                        LPARAM param);
HWND CreateDialogA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc);
// Ends a modal dialog's loop with the result (0 means cancelled); hides a modeless one.
BOOL EndDialog(HWND dialog, std::intptr_t result);
// The default dialog procedure (what a dialog does with what its procedure leaves).
LRESULT DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Keyboard interface: Tab and Shift+Tab, arrows in a group, Enter, Esc, mnemonics. TRUE when the
// message was the dialog's (it has then been handled or dispatched).
BOOL IsDialogMessageA(HWND dialog, MSG* msg);

// Dialog units to pixels through the dialog font's base units.
BOOL MapDialogRect(HWND dialog, RECT* rect);
// The system font's base units: MAKELONG(x, y).
LONG GetDialogBaseUnits();

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);
BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text);
UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int size);
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
// 0 with *translated FALSE for a text that is not a number (blanks around it allowed).
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
// Checks `check` and unchecks the others with ids first to last.
BOOL CheckRadioButton(HWND dialog, int first, int last, int check);
LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);

// Directory lists: folders as "[name]" (and "[..]"), files matching the pattern without regard
// to case, sorted by name; there are no drives. pathSpec may hold a folder and a pattern; the
// folder becomes the current one and pathSpec keeps the pattern.
inline constexpr UINT DDL_READWRITE = 0x0000;
inline constexpr UINT DDL_READONLY = 0x0001;
inline constexpr UINT DDL_HIDDEN = 0x0002;
inline constexpr UINT DDL_SYSTEM = 0x0004;
inline constexpr UINT DDL_DIRECTORY = 0x0010;
inline constexpr UINT DDL_ARCHIVE = 0x0020;
inline constexpr UINT DDL_DRIVES = 0x4000;
inline constexpr UINT DDL_EXCLUSIVE = 0x8000;
int DlgDirListA(HWND dialog, LPSTR pathSpec, int listId, int staticPathId, UINT fileType);
// Copies the selected name (a folder's with "/" after it); TRUE for a folder.
BOOL DlgDirSelectExA(HWND dialog, LPSTR buffer, int size, int listId);

// The program carries no accelerator table: none loads and nothing translates.
struct HACCEL__;
using HACCEL = HACCEL__*;
HACCEL LoadAcceleratorsA(HINSTANCE instance, LPCSTR name);
int TranslateAcceleratorA(HWND hwnd, HACCEL table, MSG* msg);

inline constexpr auto& DialogBoxParam = DialogBoxParamA;
inline constexpr auto& DialogBox = DialogBoxA;
inline constexpr auto& CreateDialogParam = CreateDialogParamA;
inline constexpr auto& CreateDialog = CreateDialogA;
inline constexpr auto& DefDlgProc = DefDlgProcA;
inline constexpr auto& IsDialogMessage = IsDialogMessageA;
inline constexpr auto& SetDlgItemText = SetDlgItemTextA;
inline constexpr auto& GetDlgItemText = GetDlgItemTextA;
inline constexpr auto& SendDlgItemMessage = SendDlgItemMessageA;
inline constexpr auto& DlgDirList = DlgDirListA;
inline constexpr auto& DlgDirSelectEx = DlgDirSelectExA;
inline constexpr auto& LoadAccelerators = LoadAcceleratorsA;
inline constexpr auto& TranslateAccelerator = TranslateAcceleratorA;

}  // namespace win
