// The modeless "Print" dialog (2300) shown while a document prints, and the abort procedure
// that keeps it working between pages.
#pragma once

#include <cstdint>

#include "platform/win/Types.h"

// What the dialog shows: the document, the printer and its port.
struct PrintAbortNames {
  const char* document = "";
  const char* device = "";
  const char* port = "";
};

// The dialog's window while it exists (null otherwise), and the flag its Cancel sets.
win::HWND PrintAbortDialogWindow();
bool PrintCancelled();

// Creates the dialog owned by the frame (lParam of WM_INITDIALOG: the names).
win::HWND CreatePrintAbortDialog(win::HWND owner, const PrintAbortNames& names);
void DestroyPrintAbortDialog();

win::BOOL PrintAbortProc(win::HDC dc, int code);
std::intptr_t PrintAbortDialogProc(win::HWND window, win::UINT message, win::WPARAM wParam,
                                   win::LPARAM lParam);
