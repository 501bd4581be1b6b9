/*
 * Runs a nested message loop for one window and tells its own end from a program quit by the exit
 * code. End posts a WM_QUIT carrying kEndCode, and Run posts again a quit that was not its own.
 */
#include "platform/kit/ModalRun.h"

#include "platform/kit/Application.h"
#include "platform/win/Gui.h"

namespace kit {

int ModalRun::Run(win::HWND window, win::HWND owner) {
  if (running_ || !win::IsWindow(window)) return 0;
  Application* app = Application::Current();
  if (!app) return 0;
  bool ownerDisabled = owner && win::IsWindowEnabled(owner);
  if (ownerDisabled) win::EnableWindow(owner, win::FALSE);
  running_ = true;
  ended_ = false;
  quitBeforeEnd_ = false;
  result_ = 0;
  // The inner loop leaves its own code in the application, so the outer one is saved and put back.
  int outerExitCode = app->ExitCode();

  app->EnterModal();
  app->RunModalLoop();
  app->LeaveModal();

  int code = app->ExitCode();
  app->SetExitCode(outerExitCode);
  running_ = false;
  if (!ended_) {
    // The program quits: the dialog counts as cancelled and the outer loop ends too.
    result_ = 0;
    win::PostQuitMessage(code);
  } else if (quitBeforeEnd_) {
    win::PostQuitMessage(quitBeforeEndCode_);
  } else if (code != kEndCode) {
    win::PostQuitMessage(code);  // posted after the end and took its place
  }
  if (ownerDisabled && win::IsWindow(owner)) win::EnableWindow(owner, win::TRUE);
  return result_;
}

void ModalRun::End(int result) {
  if (!running_ || ended_) return;
  ended_ = true;
  result_ = result;
  win::MSG waiting;
  // A thread keeps one pending quit, so posting kEndCode would overwrite a waiting exit code.
  if (win::PeekMessageA(&waiting, nullptr, win::WM_QUIT, win::WM_QUIT, win::PM_NOREMOVE)) {
    quitBeforeEnd_ = true;
    quitBeforeEndCode_ = static_cast<int>(waiting.wParam);
  }
  win::PostQuitMessage(kEndCode);
}

}  // namespace kit
