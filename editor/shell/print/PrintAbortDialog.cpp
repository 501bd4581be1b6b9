/*
 * Keeps the print dialog and its Cancel button responsive while a job holds the thread. The dialog
 * procedure sets a shared cancelled flag; the abort procedure empties the message queue and
 * returns that flag to GDI as stop or go on. The window handle and the flag are file-wide state,
 * so there is one such dialog at a time, and creating it clears the flag.
 */
#include "editor/shell/print/PrintAbortDialog.h"

#include <algorithm>
#include <cstdio>

#include "platform/kit/Application.h"
#include "platform/win/Gui.h"

namespace {

constexpr int kAbortDialog = 2300;
constexpr int kDocumentItem = 2301;
constexpr int kDeviceItem = 2302;
constexpr int kPortItem = 2303;

win::HWND abortDialog = nullptr;
bool cancelled = false;

void CenterOverParent(win::HWND window) {
  win::HWND parent = win::GetParent(window);
  // A window without a parent is centred over its owner; with neither it stays where it is.
  if (parent == nullptr) parent = win::GetWindow(window, win::GW_OWNER);
  if (parent == nullptr) return;
  win::RECT p{}, d{};
  win::GetWindowRect(parent, &p);
  win::GetWindowRect(window, &d);
  const int width = d.right - d.left;
  const int height = d.bottom - d.top;
  // A parent from 100 to 500 and a dialog 200 wide give 100 + (400 - 200) / 2 = 200. Negative
  // results become 0, so the left and top edges do not fall below the screen origin.
  const int left = std::max(0, p.left + (p.right - p.left - width) / 2);
  const int top = std::max(0, p.top + (p.bottom - p.top - height) / 2);
  win::MoveWindow(window, left, top, width, height, win::TRUE);
}

}  // namespace

win::HWND PrintAbortDialogWindow() { return abortDialog; }
bool PrintCancelled() { return cancelled; }

win::HWND CreatePrintAbortDialog(win::HWND owner, const PrintAbortNames& names) {
  kit::Application* app = kit::Application::Current();
  abortDialog =
      win::CreateDialogParamA(app ? app->Instance() : nullptr, win::MAKEINTRESOURCEA(kAbortDialog),
                              owner, &PrintAbortDialogProc, reinterpret_cast<win::LPARAM>(&names));
  return abortDialog;
}

void DestroyPrintAbortDialog() {
  if (abortDialog && win::IsWindow(abortDialog)) win::DestroyWindow(abortDialog);
  // Clearing the handle makes a second call harmless and stops PrintAbortProc from offering
  // messages to a dead window.
  abortDialog = nullptr;
}

win::BOOL PrintAbortProc(win::HDC, int) {
  win::MSG message;
  // PeekMessage does not wait, so printing resumes when the queue is empty; a cancel ends the loop
  // at once.
  while (!cancelled && win::PeekMessageA(&message, nullptr, 0, 0, win::PM_REMOVE)) {
    // A message the dialog has used must not be translated and dispatched a second time.
    if (abortDialog && win::IsDialogMessageA(abortDialog, &message)) continue;
    win::TranslateMessage(&message);
    win::DispatchMessageA(&message);
  }
  return cancelled ? win::FALSE : win::TRUE;
}

std::intptr_t PrintAbortDialogProc(win::HWND window, win::UINT message, win::WPARAM,
                                   win::LPARAM lParam) {
  if (message == win::WM_INITDIALOG) {
    CenterOverParent(window);
    // A cancel left over from the previous job would otherwise stop this one.
    cancelled = false;
    win::SetFocus(win::GetDlgItem(window, win::IDCANCEL));
    // CreateDialogParam sends this message before it returns, so the caller's names need to live
    // only that long.
    const auto* names = reinterpret_cast<const PrintAbortNames*>(lParam);
    if (names != nullptr) {
      char text[128];
      win::SetDlgItemTextA(window, kDocumentItem, names->document);
      std::snprintf(text, sizeof text, "on the %s Printer", names->device);
      win::SetDlgItemTextA(window, kDeviceItem, text);
      std::snprintf(text, sizeof text, "connected to %s", names->port);
      win::SetDlgItemTextA(window, kPortItem, text);
    }
    return win::FALSE;  // the focus is set
  }
  if (message == win::WM_COMMAND) {
    // Only the flag is set here; the window stays until DestroyPrintAbortDialog.
    cancelled = true;
    return win::TRUE;
  }
  return win::FALSE;
}
