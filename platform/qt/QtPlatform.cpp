#include "platform/qt/QtPlatform.h"

#include <QApplication>
#include <QObject>
#include <QSessionManager>

#include "platform/win/input/InputEvents.h"

namespace qt {

namespace {
QtPlatform* g_current = nullptr;
}

QtPlatform::QtPlatform() {
  win::SetFontEngine(&fonts_);
  win::SetPresenter(&presenter_);
  win::SetBackend(&backend_);
  g_current = this;
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    QObject::connect(app, &QGuiApplication::applicationStateChanged, app,
                     [](Qt::ApplicationState state) {
                       if (g_current)
                         win::input::ApplicationActivated(state == Qt::ApplicationActive);
                     });
    QObject::connect(app, &QGuiApplication::commitDataRequest, app, [](QSessionManager& manager) {
      if (g_current && !win::input::QueryEndSession()) manager.cancel();
    });
  }
}

QtPlatform::~QtPlatform() {
  g_current = nullptr;
  win::SetBackend(nullptr);
  win::SetPresenter(nullptr);
  win::SetFontEngine(nullptr);
}

QtPlatform* QtPlatform::Current() { return g_current; }

}  // namespace qt
