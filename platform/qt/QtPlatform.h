// Attaches the Qt presenter, backend and fonts to the core for its lifetime.
#pragma once

#include "platform/qt/QtBackend.h"
#include "platform/qt/QtClipboard.h"
#include "platform/qt/QtFontEngine.h"
#include "platform/qt/QtPresenter.h"
#include "platform/qt/QtPrinter.h"

namespace qt {

// Needs a QApplication that outlives it. Windows that exist when it attaches are not shown.
class QtPlatform {
 public:
  QtPlatform();
  ~QtPlatform();
  QtPlatform(const QtPlatform&) = delete;
  QtPlatform& operator=(const QtPlatform&) = delete;

  static QtPlatform* Current();
  QtPresenter& Presenter() { return presenter_; }

 private:
  QtFontEngine fonts_;
  QtPresenter presenter_;
  QtBackend backend_;
  QtClipboard clipboard_;
  QtPrinter printer_;
};

}  // namespace qt
