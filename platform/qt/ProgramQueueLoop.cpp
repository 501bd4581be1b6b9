#include "platform/qt/ProgramQueueLoop.h"

#include <QPointer>
#include <QWidget>

#include "platform/win/input/Translate.h"
#include "platform/win/message/MessageQueue.h"
#include "platform/win/window/Messages.h"

namespace qt {

bool RunInProgramQueue(QWidget* window) {
  QPointer<QWidget> guard = window;
  window->setWindowModality(Qt::ApplicationModal);
  window->show();
  while (guard && guard->isVisible()) {
    win::MSG msg;
    if (!win::PeekMessageA(&msg, nullptr, 0, 0, win::PM_REMOVE)) {
      win::WaitMessage();
      continue;
    }
    if (msg.message == win::WM_QUIT) {
      win::PostQuitMessage(static_cast<int>(msg.wParam));  // for the caller's loop
      return true;
    }
    win::TranslateMessage(&msg);
    win::DispatchMessageA(&msg);
  }
  return false;
}

}  // namespace qt
