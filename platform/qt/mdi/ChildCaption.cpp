#include "platform/qt/mdi/ChildCaption.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QWidget>
#include <array>

#include "platform/qt/AnsiText.h"
#include "platform/win/mdi/Mdi.h"
#include "platform/win/mdi/MdiClient.h"
#include "platform/win/menu/Menus.h"
#include "platform/win/message/MessageQueue.h"
#include "platform/win/window/Geometry.h"
#include "platform/win/window/Messages.h"
#include "platform/win/window/Styles.h"
#include "platform/win/window/SystemMetrics.h"
#include "platform/win/window/WindowObject.h"

namespace qt {

namespace {

QColor Sys(int index) {
  win::COLORREF c = win::GetSysColor(index);
  return QColor(win::GetRValue(c), win::GetGValue(c), win::GetBValue(c));
}

bool HasCaption(const win::detail::WindowObject& w) {
  return w.IsChild() && (w.style & win::WS_CAPTION) == win::WS_CAPTION;
}

QRect CaptionRect(const QWidget& widget) {
  return QRect(1, 1, widget.width() - 2, win::GetSystemMetrics(win::SM_CYCAPTION));
}

// Minimise, maximise (restore when maximised or minimised) and close, right to left.
struct Button {
  QStyle::StandardPixmap icon;
  win::UINT command;
};
std::array<Button, 3> Buttons(const win::detail::WindowObject& w) {
  bool sized = w.style & (win::WS_MAXIMIZE | win::WS_MINIMIZE);
  return {Button{QStyle::SP_TitleBarCloseButton, win::SC_CLOSE},
          Button{sized ? QStyle::SP_TitleBarNormalButton : QStyle::SP_TitleBarMaxButton,
                 sized ? win::SC_RESTORE : win::SC_MAXIMIZE},
          Button{QStyle::SP_TitleBarMinButton, win::SC_MINIMIZE}};
}

// The child whose caption the mouse holds, and where in the child it took hold.
struct CaptionDrag {
  win::HWND child = nullptr;
  QPoint offset;
};
CaptionDrag g_drag;

QRect ButtonRect(const QRect& caption, int index) {
  int size = caption.height() - 4;
  return QRect(caption.right() - 2 - (index + 1) * (size + 2), caption.top() + 2, size, size);
}

}  // namespace

void PaintChildCaption(QPainter& painter, const QWidget& widget, win::HWND hwnd) {
  const win::detail::WindowObject* w = win::detail::Find(hwnd);
  if (!w || !HasCaption(*w)) return;
  win::HWND client = win::detail::mdi::ClientOfChild(hwnd);
  bool active = client && reinterpret_cast<win::HWND>(
                              win::SendMessageA(client, win::WM_MDIGETACTIVE, 0, 0)) == hwnd;
  QRect caption = CaptionRect(widget);
  painter.fillRect(caption, active ? Sys(win::COLOR_ACTIVECAPTION) : Sys(win::COLOR_BTNSHADOW));
  painter.setPen(active ? Sys(win::COLOR_HIGHLIGHTTEXT) : Sys(win::COLOR_BTNFACE));
  QFont font = painter.font();
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(caption.adjusted(4, 0, -3 * caption.height(), 0),
                   Qt::AlignVCenter | Qt::AlignLeft, FromAnsi(w->text));
  QStyle* style = QApplication::style();
  auto buttons = Buttons(*w);
  for (int i = 0; i < 3; ++i) {
    QRect r = ButtonRect(caption, i);
    painter.fillRect(r, Sys(win::COLOR_BTNFACE));
    style->standardIcon(buttons[static_cast<std::size_t>(i)].icon).paint(&painter, r);
  }
}

bool ChildCaptionPress(win::HWND hwnd, QPoint at) {
  win::HWND child = win::detail::mdi::ChildContaining(hwnd);
  if (!child) return false;
  win::HWND client = win::detail::mdi::ClientOfChild(child);
  win::PostMessageA(client, win::WM_MDIACTIVATE, reinterpret_cast<win::WPARAM>(child), 0);
  const win::detail::WindowObject* w = win::detail::Find(hwnd);
  if (hwnd != child || !w || !HasCaption(*w)) return false;
  int height = win::GetSystemMetrics(win::SM_CYCAPTION) + 1;
  if (at.y() >= height) return false;
  int width = w->rect.right - w->rect.left;
  QRect caption(1, 1, width - 2, height - 1);
  auto buttons = Buttons(*w);
  for (int i = 0; i < 3; ++i)
    if (ButtonRect(caption, i).contains(at)) {
      win::PostMessageA(child, win::WM_SYSCOMMAND, buttons[static_cast<std::size_t>(i)].command, 0);
      return true;
    }
  if (!(w->style & win::WS_MAXIMIZE)) g_drag = CaptionDrag{child, at};
  return true;
}

bool ChildCaptionDoubleClick(win::HWND hwnd, QPoint at) {
  const win::detail::WindowObject* w = win::detail::Find(hwnd);
  if (!w || !HasCaption(*w) || !win::detail::mdi::ClientOfChild(hwnd)) return false;
  if (at.y() > win::GetSystemMetrics(win::SM_CYCAPTION)) return false;
  bool sized = w->style & (win::WS_MAXIMIZE | win::WS_MINIMIZE);
  win::PostMessageA(hwnd, win::WM_SYSCOMMAND, sized ? win::SC_RESTORE : win::SC_MAXIMIZE, 0);
  return true;
}

bool ChildCaptionDrag(win::HWND hwnd, QPoint global) {
  if (!g_drag.child || g_drag.child != hwnd) return false;
  const win::detail::WindowObject* w = win::detail::Find(hwnd);
  win::HWND client = win::detail::mdi::ClientOfChild(hwnd);
  if (!w || !client) {
    g_drag = CaptionDrag{};
    return false;
  }
  win::POINT origin{};
  win::ClientToScreen(client, &origin);
  int x = global.x() - origin.x - g_drag.offset.x(), y = global.y() - origin.y - g_drag.offset.y();
  if (x != w->rect.left || y != w->rect.top)
    win::MoveWindow(hwnd, x, y, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top,
                    win::TRUE);
  return true;
}

bool ChildCaptionRelease(win::HWND hwnd) {
  if (!g_drag.child || g_drag.child != hwnd) return false;
  g_drag = CaptionDrag{};
  return true;
}

}  // namespace qt
