// What platform/win asks of the presenter: message boxes, the font, file and print dialogs,
// beeps, async key state, sound devices.
#pragma once

#include "platform/win/Types.h"
#include "platform/win/commdlg/DialogRequests.h"
#include "platform/win/gdi/Fonts.h"

namespace win {

// Message-box styles and answers (the documented Windows values).
inline constexpr UINT MB_OK = 0x0000;
inline constexpr UINT MB_OKCANCEL = 0x0001;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
inline constexpr UINT MB_YESNOCANCEL = 0x0003;
inline constexpr UINT MB_YESNO = 0x0004;
inline constexpr UINT MB_RETRYCANCEL = 0x0005;
inline constexpr UINT MB_TYPEMASK = 0x000F;
inline constexpr UINT MB_ICONHAND = 0x0010;
inline constexpr UINT MB_ICONSTOP = MB_ICONHAND;
inline constexpr UINT MB_ICONERROR = MB_ICONHAND;
inline constexpr UINT MB_ICONQUESTION = 0x0020;
inline constexpr UINT MB_ICONEXCLAMATION = 0x0030;
inline constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
inline constexpr UINT MB_ICONASTERISK = 0x0040;
inline constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
inline constexpr UINT MB_ICONMASK = 0x00F0;
inline constexpr UINT MB_DEFBUTTON1 = 0x0000;
inline constexpr UINT MB_DEFBUTTON2 = 0x0100;
inline constexpr UINT MB_DEFBUTTON3 = 0x0200;
inline constexpr UINT MB_DEFMASK = 0x0F00;
inline constexpr UINT MB_APPLMODAL = 0x0000;
inline constexpr UINT MB_SYSTEMMODAL = 0x1000;
inline constexpr UINT MB_TASKMODAL = 0x2000;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// The font dialog's record (the fields the system uses) and its flags.
inline constexpr DWORD CF_SCREENFONTS = 0x00000001;
inline constexpr DWORD CF_INITTOLOGFONTSTRUCT = 0x00000040;
inline constexpr DWORD CF_FIXEDPITCHONLY = 0x00004000;

struct CHOOSEFONTA {
  DWORD lStructSize = sizeof(CHOOSEFONTA);
  HWND hwndOwner = nullptr;
  LOGFONTA* lpLogFont =
      nullptr;         // in: the font to start from (CF_INITTOLOGFONTSTRUCT); out: the choice
  INT iPointSize = 0;  // out: tenths of a point
  DWORD Flags = 0;
};
using CHOOSEFONT = CHOOSEFONTA;

// The presenter behind the Win32-shaped calls. platform/qt installs one that shows real
// boxes; without one, NullBackend answers (tests, console programs).
class Backend {
 public:
  virtual ~Backend() = default;

  // A modal message box; returns the button pressed (IDOK ...).
  virtual int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style) = 0;
  // The modal font dialog; TRUE when the user chose a font (written to *lpLogFont).
  virtual BOOL ChooseFont(CHOOSEFONTA& choice) = 0;
  // The file dialog; TRUE with the answer filled in when the user chose. By default
  // cancelled.
  virtual BOOL FileDialog(FileDialogRequest& request);
  // The print and print setup dialog; TRUE when confirmed. By default cancelled.
  virtual BOOL PrintDialog(PrintDialogRequest& request);
  // Sounds the system sound of a beep type (MB_ICON... or 0xFFFFFFFF for the speaker).
  virtual void MessageBeep(UINT type) = 0;
  // The physical state of a virtual key now: bit 15 set while it is down. By default, the
  // state of the last key events that reached the core.
  virtual SHORT GetAsyncKeyState(int virtualKey);
  // The number of sound playback devices of the machine.
  virtual UINT WaveOutDeviceCount();
};

// The backend in use; a NullBackend until one is installed.
Backend& CurrentBackend();
// Installs a backend (not owned) or, with nullptr, goes back to the null one.
void SetBackend(Backend* backend);

// The button a message box of this style answers when nobody presses one: its default button.
int DefaultMessageBoxAnswer(UINT style);

// Counts playback devices from the kernel's sound-card listing (0 when there is none).
UINT CountPlaybackDevices(const char* pcmListing = "/proc/asound/pcm");

}  // namespace win
