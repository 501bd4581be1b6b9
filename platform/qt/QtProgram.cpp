#include "platform/qt/QtProgram.h"

#include <QApplication>

#include "platform/qt/QtPlatform.h"

namespace qt {

int RunWithQt(int argc, char** argv, int (*body)(int argc, char** argv)) {
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  QtPlatform platform;
  return body(argc, argv);
}

}  // namespace qt
