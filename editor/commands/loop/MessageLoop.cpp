/*
 * Fetches messages and offers each one to a chain of handlers, where the first that takes it ends
 * its handling. The order is key filter, accelerators, MDI system keys, dialog keys, and last the
 * normal translate and dispatch. ModalLoopBridge runs the same loop nested, on the application
 * stored by SetProgramApplication.
 */
#include "editor/commands/loop/MessageLoop.h"

#include "editor/commands/context/CommandContext.h"
#include "editor/commands/loop/KeyFilter.h"
#include "platform/win/input/Translate.h"
#include "platform/win/mdi/Mdi.h"
#include "platform/win/message/MessageQueue.h"
#include "platform/win/window/Messages.h"
#include "platform/win/window/Window.h"

namespace {

// Only borrowed: it is not deleted here, so the object must outlive its registration.
LoopApplication* programApplication = nullptr;

// The next message to handle; false for WM_QUIT (the message then holds it).
bool NextMessage(LoopApplication& application, win::MSG& message) {
  // Without idle handlers the loop can block in GetMessage instead of polling.
  if (!application.HasIdleHandlers())
    return win::GetMessageA(&message, nullptr, 0, 0) != 0 && message.message != win::WM_QUIT;
  while (!win::PeekMessageA(&message, nullptr, 0, 0, win::PM_NOREMOVE)) application.RunIdle();
  // The peek left the message in the queue; this call removes it.
  return win::GetMessageA(&message, nullptr, 0, 0) != 0 && message.message != win::WM_QUIT;
}

}  // namespace

void RunMessageLoop(LoopApplication& application) {
  win::MSG message;
  while (NextMessage(application, message)) {
    // Read again for each message, because handling the previous one may have changed the context
    // or the active dialog.
    CommandContext* context = CurrentCommandContext();
    const win::HWND dialog = application.ActiveDialog();
    const win::HWND mainWindow = application.MainWindow();
    if (context != nullptr && dialog == nullptr && context->FilterKeyMessage(mainWindow, message))
      continue;
    const win::HACCEL accelerators = application.Accelerators();
    if (accelerators != nullptr && mainWindow != nullptr && dialog == nullptr &&
        win::TranslateAcceleratorA(mainWindow, accelerators, &message))
      continue;
    const win::HWND mdiClient = application.MdiClient();
    if (!application.IsModalRunning() && mdiClient != nullptr &&
        win::TranslateMDISysAccel(mdiClient, &message))
      continue;
    if (dialog != nullptr && win::IsWindow(dialog) && win::IsDialogMessageA(dialog, &message))
      continue;
    win::TranslateMessage(&message);
    // Reached only by messages that no earlier step consumed.
    if (context != nullptr && dialog == nullptr) TrackShiftKeyMessage(message);
    win::DispatchMessageA(&message);
  }
  application.SetExitCode(static_cast<int>(message.wParam));
}

void SetProgramApplication(LoopApplication* application) { programApplication = application; }

int ModalLoopBridge() {
  if (programApplication == nullptr) return 0;
  RunMessageLoop(*programApplication);
  return 1;
}
