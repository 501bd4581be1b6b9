#include "platform/qt/controls/WindowKind.h"

#include <QWidget>

#include "platform/win/window/Styles.h"
#include "platform/win/window/WindowObject.h"

namespace qt {

void PresentWindowKind(QWidget& widget, win::HWND hwnd) {
  const win::detail::WindowObject* w = win::detail::Find(hwnd);
  if (!w || w->IsChild()) return;
  bool caption = (w->style & win::WS_CAPTION) == win::WS_CAPTION;
  if ((w->style & win::WS_POPUP) && !caption) {
    widget.setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    widget.setAttribute(Qt::WA_ShowWithoutActivating);
    widget.setFocusPolicy(Qt::NoFocus);
  } else if (w->owner && caption) {
    widget.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  }
}

}  // namespace qt
