#include "platform/qt/WindowPicture.h"

#include "platform/qt/QtPlatform.h"
#include "platform/qt/WindowWidget.h"

namespace qt {

QImage GrabWindow(win::HWND hwnd) {
  QtPlatform* platform = QtPlatform::Current();
  WindowWidget* widget = platform ? platform->Presenter().WidgetOf(hwnd) : nullptr;
  if (!widget) return QImage();
  return widget->grab().toImage();
}

bool SaveWindowPicture(win::HWND hwnd, const char* pngPath) {
  QImage image = GrabWindow(hwnd);
  return !image.isNull() && image.save(QString::fromLocal8Bit(pngPath), "PNG");
}

}  // namespace qt
