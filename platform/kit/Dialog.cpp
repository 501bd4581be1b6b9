#include "platform/kit/Dialog.h"

#include "platform/kit/Application.h"
#include "platform/kit/Control.h"
#include "platform/win/Gui.h"

namespace kit {

namespace {

// The dialog manager's defaults run in the dialog class; the kit sees every message through
// its subclass, so the dialog procedure only lets the manager place the first focus.
std::intptr_t DialogProc(win::HWND, win::UINT message, win::WPARAM, win::LPARAM) {
  return message == win::WM_INITDIALOG ? win::TRUE : win::FALSE;
}

win::HWND TopLevelOf(win::HWND hwnd) {
  while (hwnd && (win::GetWindowLongA(hwnd, win::GWL_STYLE) & win::WS_CHILD))
    hwnd = win::GetParent(hwnd);
  return hwnd;
}

}  // namespace

Dialog::Dialog(Window* owner, int resourceId) {
  Make(owner ? owner->Handle() : nullptr, resourceId);
}

Dialog::Dialog(win::HWND owner, int resourceId) { Make(owner, resourceId); }

void Dialog::Make(win::HWND owner, int resourceId) {
  owner_ = owner;
  Application* app = Application::Current();
  win::HWND hwnd = win::CreateDialogParamA(
      app ? app->Instance() : nullptr, win::MAKEINTRESOURCEA(static_cast<win::WORD>(resourceId)),
      owner, &DialogProc, 0);
  if (!hwnd) return;
  // A template that asks for WS_VISIBLE is shown by the caller, as every kit dialog is.
  win::ShowWindow(hwnd, win::SW_HIDE);
  Subclass(hwnd);
}

Dialog::~Dialog() {
  if (Handle() && Application::ActiveDialog() == Handle()) Application::SetActiveDialog(nullptr);
  if (run_.Running()) run_.End(0);
  win::HWND hwnd = Handle();
  // The dialog window is the kit's: it goes with the object.
  if (hwnd) {
    win::SetWindowLongPtrA(hwnd, win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(OldProc()));
    win::DestroyWindow(hwnd);
  }
}

void Dialog::MoveTo(int x, int y) {
  if (!Handle()) return;
  win::SetWindowPos(Handle(), nullptr, x, y, 0, 0,
                    win::SWP_NOSIZE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
}

void Dialog::ShowKeepingFocus() {
  win::HWND hwnd = Handle();
  win::HWND focus = win::GetFocus();
  bool ours = focus && win::IsChild(hwnd, focus);
  win::ShowWindow(hwnd, win::SW_SHOW);
  win::SetActiveWindow(hwnd);
  Application::SetActiveDialog(hwnd);
  if (ours && win::IsWindow(focus) && win::GetFocus() != focus) win::SetFocus(focus);
}

int Dialog::RunModal() {
  win::HWND hwnd = Handle();
  if (!hwnd || run_.Running()) return 0;
  win::HWND outerDialog = Application::ActiveDialog();
  if (outerDialog == hwnd) outerDialog = nullptr;  // activated while hidden by a focus change
  ShowKeepingFocus();
  result_ = run_.Run(hwnd, owner_);
  if (!win::IsWindow(hwnd)) return result_;
  // The owner takes the activation back before the dialog disappears.
  if (owner_ && win::IsWindow(owner_)) win::SetActiveWindow(TopLevelOf(owner_));
  win::ShowWindow(hwnd, win::SW_HIDE);
  // Without an outer dialog known at the start (a message box shown before the run took the
  // activation from it), the owner's activation above has said which dialog is active.
  if (outerDialog && win::IsWindow(outerDialog))
    Application::SetActiveDialog(outerDialog);
  else if (Application::ActiveDialog() == hwnd)
    Application::SetActiveDialog(nullptr);
  return result_;
}

void Dialog::ShowModeless() {
  if (Handle()) ShowKeepingFocus();
}

void Dialog::EndDialog(int result) {
  result_ = result;
  if (run_.Running()) {
    run_.End(result);
  } else if (Handle()) {
    Hide();
    if (Application::ActiveDialog() == Handle()) Application::SetActiveDialog(nullptr);
  }
}

int Dialog::OnOk() {
  EndDialog(win::IDOK);
  return 1;
}

int Dialog::OnCancel() {
  EndDialog(0);
  return 1;
}

int Dialog::OnCommand(int id) {
  if (id == win::IDOK) return OnOk();
  if (id == win::IDCANCEL) return OnCancel();
  return 0;
}

int Dialog::OnControlNotify(int id, int code, win::HWND) {
  if (code == win::BN_CLICKED) return OnCommand(id);
  return 0;
}

int Dialog::OnClose() {
  OnCancel();
  return 1;
}

bool Dialog::OtherMessage(win::UINT message, win::WPARAM wParam, win::LPARAM, win::LRESULT&) {
  // The loop gives the active dialog's messages to its dialog manager (and its hook).
  if (message == win::WM_ACTIVATE) {
    if (win::LOWORD(wParam) != win::WA_INACTIVE) {
      Application::SetActiveDialog(Handle());
    } else if (Application::ActiveDialog() == Handle()) {
      Application::SetActiveDialog(nullptr);
    }
  }
  return false;
}

}  // namespace kit
