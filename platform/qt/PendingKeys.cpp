#include "platform/qt/PendingKeys.h"

#include <QCoreApplication>
#include <QEvent>

namespace qt {

namespace {

class KeysOnly : public QObject {
 public:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::DeferredDelete:
        return false;
      default:
        // Later: the same event again, once the program pumps.
        QCoreApplication::postEvent(receiver, event->clone());
        return true;
    }
  }
};

}  // namespace

void TakePendingKeyEvents() {
  static bool taking = false;
  if (taking || !QCoreApplication::instance()) return;
  taking = true;
  KeysOnly filter;
  QCoreApplication::instance()->installEventFilter(&filter);
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  QCoreApplication::instance()->removeEventFilter(&filter);
  taking = false;
}

}  // namespace qt
