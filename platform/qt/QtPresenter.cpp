#include "platform/qt/QtPresenter.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QSocketNotifier>
#include <memory>

#include "platform/qt/WindowWidget.h"
#include "platform/qt/mdi/WindowListDialog.h"
#include "platform/win/caret/Caret.h"
#include "platform/win/cursor/Cursor.h"
#include "platform/win/input/Mouse.h"
#include "platform/win/mdi/MdiClient.h"
#include "platform/win/peer/PeerLink.h"
#include "platform/win/window/WindowObject.h"

namespace qt {

namespace {

Qt::CursorShape ShapeOf(win::HCURSOR cursor) {
  switch (win::CursorShapeId(cursor)) {
    case 32513:
      return Qt::IBeamCursor;
    case 32514:
      return Qt::WaitCursor;
    case 32515:
      return Qt::CrossCursor;
    case 32516:
      return Qt::UpArrowCursor;
    case 32642:
      return Qt::SizeFDiagCursor;
    case 32643:
      return Qt::SizeBDiagCursor;
    case 32644:
      return Qt::SizeHorCursor;
    case 32645:
      return Qt::SizeVerCursor;
    case 32646:
      return Qt::SizeAllCursor;
    case 32648:
      return Qt::ForbiddenCursor;
    case 0:
      return Qt::BlankCursor;
    default:
      return Qt::ArrowCursor;
  }
}

}  // namespace

QtPresenter::QtPresenter() {
  win::detail::mdi::SetWindowListChooser(&ChooseWindowFromList);
  blink_.setInterval(static_cast<int>(win::GetCaretBlinkTime()));
  QObject::connect(&blink_, &QTimer::timeout, [this] {
    blinkOn_ = !blinkOn_;
    if (caretWindow_) UpdateCaretArea(caretWindow_);
  });
}

QtPresenter::~QtPresenter() {
  win::detail::mdi::SetWindowListChooser(nullptr);
  for (auto& [hwnd, widget] : widgets_)
    if (!widget->parentWidget()) delete widget;  // children go with their top-level widget
  widgets_.clear();
}

WindowWidget* QtPresenter::WidgetOf(win::HWND hwnd) const {
  auto it = widgets_.find(hwnd);
  return it == widgets_.end() ? nullptr : it->second;
}

void QtPresenter::WindowCreated(win::HWND hwnd) {
  win::detail::WindowObject* w = win::detail::Find(hwnd);
  if (!w) return;
  QWidget* parent = w->IsChild() ? WidgetOf(w->parent) : nullptr;
  if (w->IsChild() && !parent) return;  // its parent is not shown here either
  widgets_[hwnd] = new WindowWidget(*this, hwnd, parent);
}

void QtPresenter::WindowDestroyed(win::HWND hwnd) {
  WindowWidget* widget = WidgetOf(hwnd);
  if (!widget) return;
  widgets_.erase(hwnd);
  if (mouseWidget_ == widget) mouseWidget_ = nullptr;
  if (caretWindow_ == hwnd) caretWindow_ = nullptr;
  // It may be inside its own event handler (a close): delete it once control is back in Qt.
  widget->hide();
  widget->deleteLater();
}

void QtPresenter::WindowChanged(win::HWND hwnd) {
  if (WindowWidget* widget = WidgetOf(hwnd)) widget->Sync();
  menus_.Layout(hwnd);
}

void QtPresenter::MenuBarChanged(win::HWND hwnd) { menus_.BarChanged(hwnd); }

void QtPresenter::MenuLoopChanged() { menus_.LoopChanged(); }

void QtPresenter::ImageChanged(win::HWND hwnd, const win::RECT& client) {
  if (WindowWidget* widget = WidgetOf(hwnd)) widget->update(widget->FromClient(client));
}

void QtPresenter::ScrollBarChanged(win::HWND hwnd, int) {
  if (WindowWidget* widget = WidgetOf(hwnd)) widget->SyncScrollBars();
}

void QtPresenter::UpdateCaretArea(win::HWND hwnd) {
  if (WindowWidget* widget = WidgetOf(hwnd)) widget->update(widget->FromClient(caretRect_));
}

void QtPresenter::CaretChanged(win::HWND) {
  // Wipe the caret where it was, draw it where it is, and restart the blink in the on phase.
  if (caretWindow_) UpdateCaretArea(caretWindow_);
  const win::detail::CaretState* caret = win::detail::CurrentCaret();
  caretWindow_ = caret ? caret->owner : nullptr;
  if (caret) {
    caretRect_ = win::RECT{caret->pos.x, caret->pos.y, caret->pos.x + caret->width,
                           caret->pos.y + caret->height};
    UpdateCaretArea(caretWindow_);
    blinkOn_ = true;
    blink_.start();
  } else {
    blink_.stop();
  }
}

void QtPresenter::FocusChanged(win::HWND) {}

void QtPresenter::ActiveChanged(win::HWND active) {
  WindowWidget* widget = WidgetOf(active);
  if (!widget || widget->parentWidget()) return;
  if (!widget->isActiveWindow()) widget->activateWindow();
  widget->setFocus(Qt::ActiveWindowFocusReason);
}

void QtPresenter::CaptureChanged(win::HWND capture) {
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  if (WindowWidget* widget = WidgetOf(capture)) widget->grabMouse();
}

void QtPresenter::CursorChanged(win::HCURSOR cursor) {
  // While the mouse is captured (the wait cursor, a drag) the capturing window shows it.
  WindowWidget* target = WidgetOf(win::GetCapture());
  if (!target) target = mouseWidget_;
  if (target) target->setCursor(ShapeOf(cursor));
}

void QtPresenter::MouseSeen(QPoint global, WindowWidget* widget) {
  mousePos_ = global;
  mouseSeen_ = true;
  mouseWidget_ = widget;
}

void QtPresenter::ProcessPendingEvents() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtPresenter::WaitForEvents(int timeoutMs) {
  if (timeoutMs == 0) {
    ProcessPendingEvents();
    return;
  }
  QTimer wake;
  if (timeoutMs > 0) {
    wake.setSingleShot(true);
    wake.start(timeoutMs);
  }
  // A frame from another process of the user wakes the wait too; the queue takes it.
  int peerFd = win::peer::ListenerFd();
  std::unique_ptr<QSocketNotifier> peer;
  if (peerFd >= 0) peer = std::make_unique<QSocketNotifier>(peerFd, QSocketNotifier::Read);
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

win::POINT QtPresenter::CursorPos() {
  // A real window system knows the pointer; offscreen, it is where the last event put it.
  bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
  QPoint p = offscreen && mouseSeen_ ? mousePos_ : QCursor::pos();
  return win::POINT{p.x(), p.y()};
}

win::SIZE QtPresenter::ScreenSize() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return win::SIZE{1024, 768};
  QRect g = screen->geometry();
  return win::SIZE{g.width(), g.height()};
}

}  // namespace qt
