// The one QApplication of the Qt benchmarks and the program's loop until a paint was shown.
#pragma once

#include <QApplication>
#include <cstdlib>

#include "platform/qt/QtPlatform.h"
#include "platform/win/Gui.h"

namespace bench {

inline QApplication& App() {
  static int argc = 1;
  static char name[] = "platform_qt_benchmark";
  static char* argv[] = {name, nullptr};
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Never destroyed: Qt's own globals are gone by the time static objects would be.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

inline void RunUntilPainted(qt::QtPresenter& presenter, unsigned long before) {
  while (presenter.PaintCount() == before) {
    win::MSG msg;
    while (win::PeekMessageA(&msg, nullptr, 0, 0, win::PM_REMOVE)) {
      win::TranslateMessage(&msg);
      win::DispatchMessageA(&msg);
    }
    QApplication::processEvents();
  }
}

}  // namespace bench
