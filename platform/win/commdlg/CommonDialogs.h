// The common dialogs: open and save file names, print and print setup, and their extended
// errors. The presenter shows Qt's own dialogs; the hook procedure gets WM_INITDIALOG with a
// dialog window of the core, and F1 in the dialog reaches the message filter (MSGF_DIALOGBOX).
#pragma once

#include "platform/win/Types.h"
#include "platform/win/clipboard/GlobalMemory.h"

namespace win {

using LPOFNHOOKPROC = UINT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

struct OPENFILENAMEA {
  DWORD lStructSize = sizeof(OPENFILENAMEA);
  HWND hwndOwner = nullptr;
  HINSTANCE hInstance = nullptr;
  LPCSTR lpstrFilter = nullptr;  // label\0patterns\0 ... \0
  LPSTR lpstrCustomFilter = nullptr;
  DWORD nMaxCustFilter = 0;
  DWORD nFilterIndex = 1;
  LPSTR lpstrFile = nullptr;  // in: the name to start with; out: the choice
  DWORD nMaxFile = 0;
  LPSTR lpstrFileTitle = nullptr;  // out: the name without its folder
  DWORD nMaxFileTitle = 0;
  LPCSTR lpstrInitialDir = nullptr;
  LPCSTR lpstrTitle = nullptr;
  DWORD Flags = 0;
  WORD nFileOffset = 0;
  WORD nFileExtension = 0;
  LPCSTR lpstrDefExt = nullptr;
  LPARAM lCustData = 0;
  LPOFNHOOKPROC lpfnHook = nullptr;
  LPCSTR lpTemplateName = nullptr;
};
using OPENFILENAME = OPENFILENAMEA;

inline constexpr DWORD OFN_READONLY = 0x00000001;
inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
inline constexpr DWORD OFN_SHOWHELP = 0x00000010;
inline constexpr DWORD OFN_ENABLEHOOK = 0x00000020;
inline constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
inline constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
inline constexpr DWORD OFN_EXPLORER = 0x00080000;
inline constexpr DWORD OFN_LONGNAMES = 0x00200000;

// Extended errors (CommDlgExtendedError).
inline constexpr DWORD CDERR_STRUCTSIZE = 0x0001;
inline constexpr DWORD CDERR_INITIALIZATION = 0x0002;
inline constexpr DWORD CDERR_NOHOOK = 0x000B;
inline constexpr DWORD PDERR_RETDEFFAILURE = 0x1003;
inline constexpr DWORD PDERR_NODEFAULTPRN = 0x1008;
inline constexpr DWORD PDERR_PRINTERNOTFOUND = 0x100B;
inline constexpr DWORD FNERR_INVALIDFILENAME = 0x3002;
inline constexpr DWORD FNERR_BUFFERTOOSMALL = 0x3003;

// Multiple selection: explorer style (OFN_EXPLORER) gives the folder, then each name, each
// NUL-terminated, and a second NUL at the end; the old style separates them by blanks. One
// name comes back as a full path. A result longer than nMaxFile fails with
// FNERR_BUFFERTOOSMALL and the size it needs in the buffer's first two bytes.
BOOL GetOpenFileNameA(OPENFILENAMEA* ofn);
BOOL GetSaveFileNameA(OPENFILENAMEA* ofn);

using LPPRINTHOOKPROC = UINT_PTR (*)(HWND, UINT, WPARAM, LPARAM);
using LPSETUPHOOKPROC = LPPRINTHOOKPROC;

struct PRINTDLGA {
  DWORD lStructSize = sizeof(PRINTDLGA);
  HWND hwndOwner = nullptr;
  HGLOBAL hDevMode = nullptr;   // a DEVMODEA block (Printing.h)
  HGLOBAL hDevNames = nullptr;  // a DEVNAMES block
  HDC hDC = nullptr;
  DWORD Flags = 0;
  WORD nFromPage = 0;
  WORD nToPage = 0;
  WORD nMinPage = 0;
  WORD nMaxPage = 0;
  WORD nCopies = 1;
  HINSTANCE hInstance = nullptr;
  LPARAM lCustData = 0;
  LPPRINTHOOKPROC lpfnPrintHook = nullptr;
  LPSETUPHOOKPROC lpfnSetupHook = nullptr;
  LPCSTR lpPrintTemplateName = nullptr;
  LPCSTR lpSetupTemplateName = nullptr;
};
using PRINTDLG = PRINTDLGA;

inline constexpr DWORD PD_ALLPAGES = 0x00000000;
inline constexpr DWORD PD_SELECTION = 0x00000001;
inline constexpr DWORD PD_PAGENUMS = 0x00000002;
inline constexpr DWORD PD_NOSELECTION = 0x00000004;
inline constexpr DWORD PD_NOPAGENUMS = 0x00000008;
inline constexpr DWORD PD_PRINTSETUP = 0x00000040;
inline constexpr DWORD PD_RETURNDC = 0x00000100;
inline constexpr DWORD PD_RETURNDEFAULT = 0x00000400;
inline constexpr DWORD PD_ENABLEPRINTHOOK = 0x00001000;
inline constexpr DWORD PD_ENABLESETUPHOOK = 0x00002000;

// Print (or, with PD_PRINTSETUP, print setup): the printer chosen comes back as DEVNAMES and
// DEVMODEA blocks (the earlier ones freed), with PD_RETURNDC its device context.
BOOL PrintDlgA(PRINTDLGA* pd);
// The error of the last common dialog call; 0 after a success or a cancel.
DWORD CommDlgExtendedError();

inline constexpr auto& GetOpenFileName = GetOpenFileNameA;
inline constexpr auto& GetSaveFileName = GetSaveFileNameA;
inline constexpr auto& PrintDlg = PrintDlgA;

namespace detail {
// The presenter's F1 in a common dialog: WM_KEYDOWN VK_F1 for the dialog's file name box
// through the message filter (MSGF_DIALOGBOX); TRUE when a hook took it.
BOOL CommonDialogHelpKey();
// The core's window that stands for the common dialog on screen (null when none runs).
HWND RunningCommonDialog();
// While it lives, a common dialog of the presenter's (the font dialog) runs: F1 in it reaches
// the message filter as in the others.
class CommonDialogScope {
 public:
  explicit CommonDialogScope(HWND owner);
  ~CommonDialogScope();
  CommonDialogScope(const CommonDialogScope&) = delete;
  CommonDialogScope& operator=(const CommonDialogScope&) = delete;
  HWND Window() const { return window_; }
  HWND Box() const { return box_; }

 private:
  HWND window_ = nullptr;
  HWND box_ = nullptr;
  HWND previous_ = nullptr;
};
}  // namespace detail

}  // namespace win
