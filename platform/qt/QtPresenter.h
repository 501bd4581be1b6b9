// Presents the core's windows with Qt widgets and feeds Qt's input back as messages.
#pragma once

#include <QPoint>
#include <QTimer>
#include <map>

#include "platform/qt/menu/MenuPresenter.h"
#include "platform/win/window/Presenter.h"

class QWidget;

namespace qt {

class WindowWidget;

class QtPresenter : public win::Presenter {
 public:
  QtPresenter();
  ~QtPresenter() override;

  void WindowCreated(win::HWND hwnd) override;
  void WindowDestroyed(win::HWND hwnd) override;
  void WindowChanged(win::HWND hwnd) override;
  void ImageChanged(win::HWND hwnd, const win::RECT& client) override;
  void ScrollBarChanged(win::HWND hwnd, int bar) override;
  void CaretChanged(win::HWND hwnd) override;
  void FocusChanged(win::HWND gained) override;
  void ActiveChanged(win::HWND active) override;
  void CaptureChanged(win::HWND capture) override;
  void CursorChanged(win::HCURSOR cursor) override;
  void MenuBarChanged(win::HWND hwnd) override;
  void MenuLoopChanged() override;
  void ProcessPendingEvents() override;
  void WaitForEvents(int timeoutMs) override;
  win::POINT CursorPos() override;
  win::SIZE ScreenSize() override;

  // nullptr for a window that is not shown here.
  WindowWidget* WidgetOf(win::HWND hwnd) const;
  // The caret is in its on phase of blinking.
  bool CaretBlinkOn() const { return blinkOn_; }
  // Counts finished widget paints (for measuring).
  unsigned long PaintCount() const { return paints_; }
  void CountPaint() { ++paints_; }
  // Where the mouse was last seen on the screen; the widget that saw it.
  void MouseSeen(QPoint global, WindowWidget* widget);
  MenuPresenter& Menus() { return menus_; }

 private:
  void UpdateCaretArea(win::HWND hwnd);

  std::map<win::HWND, WindowWidget*> widgets_;
  QTimer blink_;
  bool blinkOn_ = true;
  win::HWND caretWindow_ = nullptr;
  win::RECT caretRect_{};
  unsigned long paints_ = 0;
  QPoint mousePos_;
  bool mouseSeen_ = false;
  WindowWidget* mouseWidget_ = nullptr;
  MenuPresenter menus_{*this};
};

}  // namespace qt
