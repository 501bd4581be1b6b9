// The QWidget that shows one core window: its backing image, border, scroll bars and caret.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "platform/win/Types.h"

class QMimeData;
class QScrollBar;

namespace qt {

class QtPresenter;

class WindowWidget : public QWidget {
 public:
  WindowWidget(QtPresenter& presenter, win::HWND hwnd, QWidget* parent);

  win::HWND Handle() const { return hwnd_; }
  // Follows the core: rectangle, visibility, title, scroll bars.
  void Sync();
  void SyncScrollBars();
  // Client coordinates to this widget's.
  QRect FromClient(const win::RECT& rect) const;
  QScrollBar* ScrollBar(int bar) const { return bars_[bar]; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void Mouse(QMouseEvent* event, win::UINT message, bool doubleClick);
  void Key(QKeyEvent* event, bool down);
  void ReportGeometry();
  void AdoptWindowState();
  QScrollBar* MakeBar(int bar);
  // The local files of a drag (text/uri-list); empty when it holds none.
  static std::vector<std::string> LocalFiles(const QMimeData* data);

  QtPresenter& presenter_;
  win::HWND hwnd_;
  QScrollBar* bars_[2] = {nullptr, nullptr};
  bool syncing_ = false;
  bool reportAfterSync_ = false;
  bool adopting_ = false;
};

}  // namespace qt
