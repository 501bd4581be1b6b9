// The program's loop in the Qt tests: takes and dispatches everything, letting Qt run while
// the queue is empty.
#pragma once

#include <QApplication>

#include "platform/win/Gui.h"

namespace qttest {

inline void RunLoop(int rounds = 5) {
  for (int i = 0; i < rounds; ++i) {
    win::MSG msg;
    while (win::PeekMessageA(&msg, nullptr, 0, 0, win::PM_REMOVE)) {
      win::TranslateMessage(&msg);
      win::DispatchMessageA(&msg);
    }
    QApplication::processEvents();
  }
}

}  // namespace qttest
