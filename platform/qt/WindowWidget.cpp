#include "platform/qt/WindowWidget.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>

#include "platform/qt/AnsiText.h"
#include "platform/qt/KeyMapping.h"
#include "platform/qt/QtPresenter.h"
#include "platform/qt/controls/WindowKind.h"
#include "platform/qt/mdi/ChildCaption.h"
#include "platform/win/backend/BackendCalls.h"
#include "platform/win/caret/Caret.h"
#include "platform/win/drop/DropFiles.h"
#include "platform/win/gdi/Cp1252.h"
#include "platform/win/input/InputEvents.h"
#include "platform/win/input/KeyState.h"
#include "platform/win/input/VirtualKeys.h"
#include "platform/win/mdi/MdiClient.h"
#include "platform/win/scroll/ScrollBar.h"
#include "platform/win/window/Geometry.h"
#include "platform/win/window/Messages.h"
#include "platform/win/window/ShowState.h"
#include "platform/win/window/Styles.h"
#include "platform/win/window/SystemMetrics.h"
#include "platform/win/window/WindowObject.h"

namespace qt {

namespace {

QColor ColorOf(int sysColor) {
  win::COLORREF c = win::GetSysColor(sysColor);
  return QColor(win::GetRValue(c), win::GetGValue(c), win::GetBValue(c));
}

}  // namespace

WindowWidget::WindowWidget(QtPresenter& presenter, win::HWND hwnd, QWidget* parent)
    : QWidget(parent), presenter_(presenter), hwnd_(hwnd) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setMouseTracking(true);
  // Keys go to the top-level window; the core routes them to its focus window.
  setFocusPolicy(parent ? Qt::NoFocus : Qt::StrongFocus);
  PresentWindowKind(*this, hwnd);
  Sync();
}

QRect WindowWidget::FromClient(const win::RECT& rect) const {
  const win::detail::WindowObject* w = win::detail::Find(hwnd_);
  if (!w) return QRect();
  win::RECT c = win::detail::ClientAreaInWindow(*w);
  return QRect(c.left + rect.left, c.top + rect.top, rect.right - rect.left,
               rect.bottom - rect.top);
}

void WindowWidget::Sync() {
  win::detail::WindowObject* w = win::detail::Find(hwnd_);
  if (!w || adopting_) return;
  syncing_ = true;
  QRect geometry(w->rect.left, w->rect.top, w->rect.right - w->rect.left,
                 w->rect.bottom - w->rect.top);
  if (w->IsChild()) {
    if (const win::detail::WindowObject* p = win::detail::Find(w->parent)) {
      win::RECT pc = win::detail::ClientAreaInWindow(*p);
      geometry.translate(pc.left, pc.top);
    }
  } else {
    // A frame shows its maximised MDI child's title with its own.
    setWindowTitle(FromAnsi(win::detail::mdi::FrameCaption(hwnd_)));
  }
  if (geometry != this->geometry()) setGeometry(geometry);
  setAcceptDrops((w->exStyle & win::WS_EX_ACCEPTFILES) != 0);
  if (const win::detail::WindowObject* p = w->IsChild() ? win::detail::Find(w->parent) : nullptr;
      p && !p->children.empty() && p->children.front() == hwnd_)
    raise();  // the core's front child, such as the active MDI child
  SyncScrollBars();
  bool visible = (w->style & win::WS_VISIBLE) != 0;
  bool minimized = !w->IsChild() && (w->style & win::WS_MINIMIZE);
  bool maximized = !w->IsChild() && (w->style & win::WS_MAXIMIZE);
  if (!visible) {
    if (!isHidden()) hide();
  } else if (minimized) {
    if (!isMinimized()) showMinimized();
  } else if (isHidden() || isMinimized() || (isMaximized() && !maximized)) {
    showNormal();
    if (geometry != this->geometry()) setGeometry(geometry);
  }
  syncing_ = false;
  // The window system may place a window elsewhere than asked: the core takes its word once.
  if (reportAfterSync_) {
    reportAfterSync_ = false;
    adopting_ = true;
    ReportGeometry();
    adopting_ = false;
  }
  update();
}

QScrollBar* WindowWidget::MakeBar(int bar) {
  auto* sb = new QScrollBar(bar == win::SB_HORZ ? Qt::Horizontal : Qt::Vertical, this);
  sb->setFocusPolicy(Qt::NoFocus);
  sb->setPageStep(1);
  win::HWND hwnd = hwnd_;
  QObject::connect(sb, &QAbstractSlider::actionTriggered, sb, [sb, hwnd, bar](int action) {
    using A = QAbstractSlider::SliderAction;
    win::WORD request;
    switch (static_cast<A>(action)) {
      case A::SliderSingleStepAdd:
        request = win::SB_LINEDOWN;
        break;
      case A::SliderSingleStepSub:
        request = win::SB_LINEUP;
        break;
      case A::SliderPageStepAdd:
        request = win::SB_PAGEDOWN;
        break;
      case A::SliderPageStepSub:
        request = win::SB_PAGEUP;
        break;
      case A::SliderToMinimum:
        request = win::SB_TOP;
        break;
      case A::SliderToMaximum:
        request = win::SB_BOTTOM;
        break;
      case A::SliderMove:
        if (sb->isSliderDown()) {
          // The thumb follows the drag; the program hears where it is.
          win::detail::PostScrollRequest(hwnd, bar, win::SB_THUMBTRACK, sb->sliderPosition());
          return;
        }
        // Not a drag (the wheel): line requests, one per line Qt would have moved.
        for (int steps = sb->sliderPosition() - win::GetScrollPos(hwnd, bar); steps != 0;
             steps += steps > 0 ? -1 : 1)
          win::detail::PostScrollRequest(hwnd, bar, steps > 0 ? win::SB_LINEDOWN : win::SB_LINEUP,
                                         0);
        win::detail::PostScrollRequest(hwnd, bar, win::SB_ENDSCROLL, 0);
        sb->setSliderPosition(win::GetScrollPos(hwnd, bar));
        return;
      default:
        return;
    }
    win::detail::PostScrollRequest(hwnd, bar, request, 0);
    win::detail::PostScrollRequest(hwnd, bar, win::SB_ENDSCROLL, 0);
    // Only the program moves the thumb, through SetScrollPos.
    sb->setSliderPosition(win::GetScrollPos(hwnd, bar));
  });
  QObject::connect(sb, &QAbstractSlider::sliderReleased, sb, [sb, hwnd, bar] {
    win::detail::PostScrollRequest(hwnd, bar, win::SB_THUMBPOSITION, sb->sliderPosition());
    win::detail::PostScrollRequest(hwnd, bar, win::SB_ENDSCROLL, 0);
    // Back to the program's position until it answers with SetScrollPos.
    sb->setValue(win::GetScrollPos(hwnd, bar));
  });
  return sb;
}

void WindowWidget::SyncScrollBars() {
  win::detail::WindowObject* w = win::detail::Find(hwnd_);
  if (!w) return;
  win::RECT c = win::detail::ClientAreaInWindow(*w);
  const win::DWORD styles[2] = {win::WS_HSCROLL, win::WS_VSCROLL};
  for (int bar = 0; bar < 2; ++bar) {
    if (!(w->style & styles[bar])) {
      if (bars_[bar]) bars_[bar]->hide();
      continue;
    }
    if (!bars_[bar]) bars_[bar] = MakeBar(bar);
    QScrollBar* sb = bars_[bar];
    const win::detail::ScrollBarState& s = w->bars[bar];
    QSignalBlocker block(sb);
    sb->setRange(s.min, s.max);
    if (!sb->isSliderDown()) sb->setValue(s.pos);
    sb->setEnabled(s.max > s.min);
    if (bar == win::SB_HORZ)
      sb->setGeometry(c.left, c.bottom, c.right - c.left, 16);
    else
      sb->setGeometry(c.right, c.top, 16, c.bottom - c.top);
    sb->show();
  }
}

bool WindowWidget::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      // Qt's shortcuts never see a key before the program has.
      event->accept();
      return true;
    case QEvent::KeyPress:
      // Straight to the program: no Tab focus chain, no mnemonics.
      keyPressEvent(static_cast<QKeyEvent*>(event));
      return true;
    default:
      return QWidget::event(event);
  }
}

void WindowWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  win::detail::WindowObject* w = win::detail::Find(hwnd_);
  if (!w) return;
  win::RECT c = win::detail::ClientAreaInWindow(*w);
  QRect client(c.left, c.top, c.right - c.left, c.bottom - c.top);
  const win::MemoryCanvas& image = w->image;
  if (image.Width() > 0 && image.Height() > 0) {
    QImage view(reinterpret_cast<const uchar*>(image.Data()), image.Width(), image.Height(),
                image.Width() * 4, QImage::Format_RGB32);
    QRect area = event->rect().intersected(client);
    painter.drawImage(area.topLeft(), view, area.translated(-client.topLeft()));
  }
  if (w->IsChild() && (w->style & win::WS_BORDER)) {
    painter.setPen(ColorOf(win::COLOR_WINDOWFRAME));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  PaintChildCaption(painter, *this, hwnd_);
  if ((w->style & win::WS_HSCROLL) && (w->style & win::WS_VSCROLL))
    painter.fillRect(QRect(c.right, c.bottom, 16, 16), ColorOf(win::COLOR_BTNFACE));
  // The caret inverts what is under it on screen; the backing image stays as drawn.
  const win::detail::CaretState* caret = win::detail::CurrentCaret();
  if (caret && caret->owner == hwnd_ && win::detail::CaretShown() && presenter_.CaretBlinkOn()) {
    QRect r(client.left() + caret->pos.x, client.top() + caret->pos.y, caret->width, caret->height);
    painter.setClipRect(client);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.fillRect(r, caret->gray ? QColor(128, 128, 128) : QColor(255, 255, 255));
  }
  presenter_.CountPaint();
}

void WindowWidget::Key(QKeyEvent* event, bool down) { PostQtKey(*event, down); }

void WindowWidget::keyPressEvent(QKeyEvent* event) { Key(event, true); }
void WindowWidget::keyReleaseEvent(QKeyEvent* event) { Key(event, false); }

void WindowWidget::Mouse(QMouseEvent* event, win::UINT message, bool doubleClick) {
  QPoint global = event->globalPosition().toPoint();
  presenter_.MouseSeen(global, this);
  // Modifiers pressed while another program had the keyboard still count for the click.
  Qt::KeyboardModifiers mods = event->modifiers();
  win::detail::SetAsyncKeyDown(win::VK_SHIFT, mods & Qt::ShiftModifier);
  win::detail::SetAsyncKeyDown(win::VK_CONTROL, mods & Qt::ControlModifier);
  win::detail::SetAsyncKeyDown(win::VK_MENU, mods & Qt::AltModifier);
  win::input::PostMouse(message, hwnd_, win::POINT{global.x(), global.y()}, doubleClick);
  event->accept();
}

namespace {
win::UINT ButtonMessage(Qt::MouseButton button, bool down) {
  if (button == Qt::LeftButton) return down ? win::WM_LBUTTONDOWN : win::WM_LBUTTONUP;
  if (button == Qt::RightButton) return down ? win::WM_RBUTTONDOWN : win::WM_RBUTTONUP;
  return 0;
}
}  // namespace

void WindowWidget::mousePressEvent(QMouseEvent* event) {
  if (ChildCaptionPress(hwnd_, event->position().toPoint())) {
    event->accept();
    return;
  }
  if (win::UINT m = ButtonMessage(event->button(), true)) Mouse(event, m, false);
}
void WindowWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (ChildCaptionRelease(hwnd_)) return;
  if (win::UINT m = ButtonMessage(event->button(), false)) Mouse(event, m, false);
}
void WindowWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (ChildCaptionDoubleClick(hwnd_, event->position().toPoint())) return;
  if (win::UINT m = ButtonMessage(event->button(), true)) Mouse(event, m, true);
}
void WindowWidget::mouseMoveEvent(QMouseEvent* event) {
  if (ChildCaptionDrag(hwnd_, event->globalPosition().toPoint())) return;
  Mouse(event, win::WM_MOUSEMOVE, false);
}

void WindowWidget::ReportGeometry() {
  if (parentWidget()) return;
  if (syncing_) {
    reportAfterSync_ = true;
    return;
  }
  QRect g = geometry();
  win::input::MovedByUser(hwnd_,
                          win::RECT{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()});
}

void WindowWidget::moveEvent(QMoveEvent*) { ReportGeometry(); }

void WindowWidget::resizeEvent(QResizeEvent*) {
  ReportGeometry();
  SyncScrollBars();
}

void WindowWidget::closeEvent(QCloseEvent* event) {
  // WM_CLOSE decides; the widget goes when the window is destroyed.
  event->ignore();
  win::input::RequestClose(hwnd_);
}

void WindowWidget::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && !parentWidget() && isActiveWindow())
    win::input::WindowActivated(hwnd_, false);
  if (event->type() == QEvent::WindowStateChange && !parentWidget() && !syncing_)
    AdoptWindowState();
  QWidget::changeEvent(event);
}

void WindowWidget::AdoptWindowState() {
  // The user minimised, maximised or restored the window through the window system: the
  // program hears it as the show command, then the place the window system gave it.
  win::detail::WindowObject* w = win::detail::Find(hwnd_);
  if (!w || !(w->style & win::WS_VISIBLE)) return;
  bool minimized = isMinimized(), maximized = !minimized && isMaximized();
  if (minimized == ((w->style & win::WS_MINIMIZE) != 0) &&
      maximized == ((w->style & win::WS_MAXIMIZE) != 0))
    return;
  QRect normal = normalGeometry();
  adopting_ = true;
  win::ShowWindow(hwnd_, minimized   ? win::SW_SHOWMINNOACTIVE
                         : maximized ? win::SW_SHOWMAXIMIZED
                                     : win::SW_SHOWNORMAL);
  adopting_ = false;
  w = win::detail::Find(hwnd_);
  if (!w) return;
  if (maximized && normal.isValid())
    w->restoreRect = win::RECT{normal.left(), normal.top(), normal.left() + normal.width(),
                               normal.top() + normal.height()};
  if (!minimized) ReportGeometry();
}

bool WindowWidget::focusNextPrevChild(bool) { return false; }

}  // namespace qt

namespace qt {

std::vector<std::string> WindowWidget::LocalFiles(const QMimeData* data) {
  std::vector<std::string> paths;
  if (!data || !data->hasUrls()) return paths;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) paths.push_back(url.toLocalFile().toStdString());
  return paths;
}

void WindowWidget::dragEnterEvent(QDragEnterEvent* event) {
  if (!LocalFiles(event->mimeData()).empty()) event->acceptProposedAction();
}

void WindowWidget::dragMoveEvent(QDragMoveEvent* event) {
  if (!LocalFiles(event->mimeData()).empty()) event->acceptProposedAction();
}

void WindowWidget::dropEvent(QDropEvent* event) {
  std::vector<std::string> paths = LocalFiles(event->mimeData());
  win::detail::WindowObject* w = win::detail::Find(hwnd_);
  if (paths.empty() || !w) return;
  win::RECT client = win::detail::ClientAreaInWindow(*w);
  QPoint at = event->position().toPoint();
  if (win::detail::PostDroppedFiles(hwnd_, {at.x() - client.left, at.y() - client.top}, paths))
    event->acceptProposedAction();
}

}  // namespace qt
