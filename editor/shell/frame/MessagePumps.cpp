#include "editor/shell/frame/MessagePumps.h"

#include "editor/commands/context/CommandContext.h"
#include "editor/commands/loop/KeyFilter.h"
#include "platform/kit/Application.h"
#include "platform/kit/Window.h"
#include "platform/win/Gui.h"

namespace {

bool Pump(bool recording) {
  kit::Application* app = kit::Application::Current();
  win::MSG msg;
  while (win::PeekMessageA(&msg, nullptr, 0, 0, win::PM_NOREMOVE)) {
    if (msg.message == win::WM_QUIT) return true;
    win::PeekMessageA(&msg, nullptr, 0, 0, win::PM_REMOVE);
    const win::HWND dialog = app ? app->ActiveDialog() : nullptr;
    const bool dialogAlive = dialog != nullptr && win::IsWindow(dialog);
    CommandContext* context = CurrentCommandContext();
    const win::HWND frame = app ? app->MainWindowHandle() : nullptr;
    // While a dialog is active its keys are the dialog's, never the keymap's.
    if (recording && context != nullptr && !dialogAlive && context->FilterKeyMessage(frame, msg))
      continue;
    if (win::HWND client = app ? app->MdiClient() : nullptr;
        client && win::TranslateMDISysAccel(client, &msg))
      continue;
    if (dialogAlive && win::IsDialogMessageA(dialog, &msg)) continue;
    win::TranslateMessage(&msg);
    if (recording && context != nullptr && !dialogAlive &&
        (msg.message == win::WM_KEYDOWN || msg.message == win::WM_KEYUP))
      TrackShiftKeyMessage(msg);
    win::DispatchMessageA(&msg);
  }
  return false;
}

}  // namespace

bool PumpMessages() { return Pump(false); }
bool PumpMessagesRecording() { return Pump(true); }

void CenterOverOwner(kit::Window& dialog) {
  const win::HWND window = dialog.Handle();
  const win::HWND owner = win::GetWindow(window, win::GW_OWNER);
  win::RECT o{}, d{};
  if (owner && win::IsWindow(owner)) win::GetWindowRect(owner, &o);
  if (window && win::IsWindow(window)) win::GetWindowRect(window, &d);
  const int width = d.right - d.left;
  const int height = d.bottom - d.top;
  int left = o.left + (o.right - o.left) / 2 - width / 2;
  int top = o.top + (o.bottom - o.top) / 2 - height / 2;
  const int screenWidth = win::GetSystemMetrics(win::SM_CXSCREEN);
  const int screenHeight = win::GetSystemMetrics(win::SM_CYSCREEN);
  if (top + height > screenHeight) top = screenHeight - height;
  if (left + width > screenWidth) left = screenWidth - width;
  if (top < 0) top = 0;
  if (left < 0) left = 0;
  win::MoveWindow(window, left, top, width, height, win::TRUE);
}
