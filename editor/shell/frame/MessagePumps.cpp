/*
 * One loop serves both pumps, and the flag decides whether keys also pass through the command
 * context. Each message is offered in turn to the key filter, the MDI accelerators and a live
 * dialog, and the first to take it ends its handling. What remains is translated and dispatched.
 */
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
    // The peek above leaves the message queued, so WM_QUIT is still there for the next loop that
    // reads the queue.
    if (msg.message == win::WM_QUIT) return true;
    win::PeekMessageA(&msg, nullptr, 0, 0, win::PM_REMOVE);
    // Looked up again for each message, because dispatching the previous one may have closed the
    // dialog.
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
