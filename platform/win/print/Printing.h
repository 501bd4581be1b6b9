// Printer device contexts: CreateDC for a printer, the print escapes and the document calls,
// the abort procedure. Text and lines go through the same GDI calls as on the screen.
#pragma once

#include "platform/win/Types.h"
#include "platform/win/clipboard/GlobalMemory.h"

namespace win {

// The escapes (the documented numbers).
inline constexpr int NEWFRAME = 1;
inline constexpr int ABORTDOC = 2;
inline constexpr int SETABORTPROC = 9;
inline constexpr int STARTDOC = 10;
inline constexpr int ENDDOC = 11;
inline constexpr int GETPRINTINGOFFSET = 13;

// Results of the escapes and the document calls.
inline constexpr int SP_ERROR = -1;
inline constexpr int SP_APPABORT = -2;
inline constexpr int SP_USERABORT = -3;
inline constexpr int SP_OUTOFDISK = -4;
inline constexpr int SP_OUTOFMEMORY = -5;

// Called with the DC and 0 (or an error code) between bands and pages; FALSE stops the job.
using ABORTPROC = BOOL (*)(HDC, int);

inline constexpr int CCHDEVICENAME = 32;

// The device mode: the fields read here (the printer's name and the copies).
struct DEVMODEA {
  char dmDeviceName[CCHDEVICENAME] = {};
  WORD dmSize = sizeof(DEVMODEA);
  DWORD dmFields = 0;
  SHORT dmOrientation = 1;
  SHORT dmCopies = 1;
};

// The printer's names: offsets in characters from the start of the block to the driver,
// device and output (port) names, each NUL-terminated; wDefault 1 for the default printer.
struct DEVNAMES {
  WORD wDriverOffset = 0;
  WORD wDeviceOffset = 0;
  WORD wOutputOffset = 0;
  WORD wDefault = 0;
};

struct DOCINFOA {
  int cbSize = sizeof(DOCINFOA);
  LPCSTR lpszDocName = nullptr;
  LPCSTR lpszOutput = nullptr;  // a file to print into (a PDF), or none
};

// A DC for the printer named by device (the driver is not used; output names the PDF file
// when the device is the PDF printer). Null when there is no such printer.
HDC CreateDCA(LPCSTR driver, LPCSTR device, LPCSTR output, const DEVMODEA* mode);
int Escape(HDC hdc, int escape, int inCount, LPCSTR inData, LPVOID outData);
int SetAbortProc(HDC hdc, ABORTPROC proc);
int StartDocA(HDC hdc, const DOCINFOA* info);
int StartPage(HDC hdc);
int EndPage(HDC hdc);
int EndDoc(HDC hdc);
int AbortDoc(HDC hdc);

inline constexpr auto& CreateDC = CreateDCA;
inline constexpr auto& StartDoc = StartDocA;

}  // namespace win
