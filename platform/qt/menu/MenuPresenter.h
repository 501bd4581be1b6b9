// Shows the core's menus: a Qt menu bar per window with a menu, Qt pop-ups while a menu is open.
#pragma once

#include <QPointer>
#include <vector>

#include "platform/win/Types.h"

class QMenu;
class QMenuBar;
class QMouseEvent;
class QWidget;

namespace qt {

class QtPresenter;

class MenuPresenter {
 public:
  explicit MenuPresenter(QtPresenter& presenter);
  ~MenuPresenter();

  // The window's menu bar as the model holds it now (SetMenu, DrawMenuBar).
  void BarChanged(win::HWND hwnd);
  // The window's bar follows its width.
  void Layout(win::HWND hwnd);
  // The open pop-ups and highlights follow the core's menu mode.
  void LoopChanged();
  // The bar of a window's widget, nullptr for none.
  static QMenuBar* BarOf(QWidget* widget);
  // The Qt pop-up shown for open level (1 for the first pop-up), nullptr for none.
  QMenu* PopupAt(std::size_t level) const;
  // The mouse over the bar while one of its pop-ups is open: true when the bar took it.
  bool MouseOverBar(const QMouseEvent& event);

 private:
  struct Shown {
    QPointer<QMenu> menu;
    win::HMENU model = nullptr;
    QByteArray signature;
  };
  Shown& LevelMenu(std::size_t index);
  void HideFrom(std::size_t index);

  QtPresenter& presenter_;
  std::vector<Shown> shown_;  // the open pop-ups, outermost first
  bool syncing_ = false;
  bool choicePosted_ = false;  // a pop-up hid because an item was chosen
};

}  // namespace qt
