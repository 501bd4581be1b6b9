#include "platform/qt/menu/MenuPresenter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QToolButton>

#include "platform/qt/AnsiText.h"
#include "platform/qt/KeyMapping.h"
#include "platform/qt/QtPresenter.h"
#include "platform/qt/WindowWidget.h"
#include "platform/win/mdi/Mdi.h"
#include "platform/win/mdi/MdiClient.h"
#include "platform/win/menu/MenuLoop.h"
#include "platform/win/menu/MenuObject.h"
#include "platform/win/menu/Menus.h"
#include "platform/win/message/MessageQueue.h"
#include "platform/win/window/Messages.h"
#include "platform/win/window/Styles.h"
#include "platform/win/window/SystemMetrics.h"
#include "platform/win/window/WindowObject.h"

namespace qt {

namespace {

constexpr char kBarName[] = "vexaMenuBar";
constexpr char kPositionProperty[] = "vexaPosition";

// Qt's own Alt navigation of a bar never acts: the core's menu mode does that.
class NoAltNavigationStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == QStyle::SH_MenuBar_AltKeyNavigation) return 0;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

QStyle* BarStyle() {
  static NoAltNavigationStyle* style = new NoAltNavigationStyle;
  return style;
}

// Keys typed while a pop-up is up go to the core, whose menu mode handles them; the mouse over
// the bar moves along it.
class PopupInput : public QObject {
 public:
  PopupInput(QMenu* menu, MenuPresenter& presenter) : QObject(menu), presenter_(presenter) {}
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::ShortcutOverride:
        event->accept();
        return true;
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        PostQtKey(*static_cast<QKeyEvent*>(event), event->type() == QEvent::KeyPress);
        return true;
      case QEvent::MouseMove:
      case QEvent::MouseButtonPress:
        return presenter_.MouseOverBar(*static_cast<QMouseEvent*>(event));
      default:
        return false;
    }
  }

 private:
  MenuPresenter& presenter_;
};

int PositionOf(const QAction* action) {
  QVariant v = action ? action->property(kPositionProperty) : QVariant();
  return v.isValid() ? v.toInt() : -1;
}

QAction* ActionAt(QWidget* owner, int position) {
  for (QAction* a : owner->actions())
    if (PositionOf(a) == position) return a;
  return nullptr;
}

// The item's text, flags and pop-up, enough to tell when a shown menu is out of date.
QByteArray Signature(const win::detail::MenuObject& menu) {
  QByteArray s;
  for (const win::detail::MenuItem& item : menu.items) {
    s += QByteArray::number(item.flags) + ':' + QByteArray::number(item.id) + ':';
    s += QByteArray(item.text.data(), static_cast<qsizetype>(item.text.size())) + '\n';
  }
  return s;
}

void Fill(QWidget* owner, const win::detail::MenuObject& menu, bool isBar) {
  for (QAction* a : owner->actions()) {
    owner->removeAction(a);
    delete a;
  }
  for (std::size_t i = 0; i < menu.items.size(); ++i) {
    const win::detail::MenuItem& item = menu.items[i];
    auto* action = new QAction(owner);
    if (item.flags & win::MF_SEPARATOR) {
      action->setSeparator(true);
    } else if (item.flags & win::MF_SYSMENU) {
      // A maximised MDI child's system menu: its icon, as in the child's caption.
      action->setIcon(QApplication::style()->standardIcon(QStyle::SP_TitleBarMenuButton));
    } else {
      // The text after a tab is the key text: Qt's menus show it at the right.
      action->setText(FromAnsi(item.text));
    }
    if (!isBar && (item.flags & win::MF_CHECKED)) {
      action->setCheckable(true);
      action->setChecked(true);
    }
    action->setEnabled(!(item.flags & (win::MF_GRAYED | win::MF_DISABLED)));
    action->setProperty(kPositionProperty, static_cast<int>(i));
    owner->addAction(action);
  }
}

// Clicks on the bar enter the core's menu mode, as Windows' own click on a bar does.
class BarClicks : public QObject {
 public:
  BarClicks(QMenuBar* bar, win::HWND hwnd) : QObject(bar), bar_(bar), hwnd_(hwnd) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      int position = PositionOf(bar_->actionAt(mouse->position().toPoint()));
      if (position >= 0 && mouse->button() == Qt::LeftButton && !win::detail::CurrentMenuLoop())
        win::PostMessageA(hwnd_, win::WM_SYSCOMMAND, win::SC_MOUSEMENU, position);
      return true;
    }
    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseMove)
      return true;
    return false;
  }

 private:
  QMenuBar* bar_;
  win::HWND hwnd_;
};

// Restore and Close of a maximised MDI child, at the right of the frame's bar.
QWidget* MakeChildButtons(QMenuBar* bar, win::HWND frame) {
  auto* box = new QWidget(bar);
  auto make = [&](QStyle::StandardPixmap icon, win::UINT command, int x) {
    auto* button = new QToolButton(box);
    button->setIcon(bar->style()->standardIcon(icon));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(x, 1, 20, 18);
    QObject::connect(button, &QToolButton::clicked, button, [frame, command] {
      win::HWND client = win::detail::mdi::ClientOfFrame(frame);
      win::HWND active =
          client
              ? reinterpret_cast<win::HWND>(win::SendMessageA(client, win::WM_MDIGETACTIVE, 0, 0))
              : nullptr;
      if (active) win::PostMessageA(active, win::WM_SYSCOMMAND, command, 0);
    });
  };
  make(QStyle::SP_TitleBarNormalButton, win::SC_RESTORE, 0);
  make(QStyle::SP_TitleBarCloseButton, win::SC_CLOSE, 20);
  box->setFixedSize(40, 20);
  return box;
}

}  // namespace

MenuPresenter::MenuPresenter(QtPresenter& presenter) : presenter_(presenter) {}

MenuPresenter::~MenuPresenter() {
  for (Shown& s : shown_) delete s.menu.data();
}

QMenuBar* MenuPresenter::BarOf(QWidget* widget) {
  return widget ? widget->findChild<QMenuBar*>(kBarName, Qt::FindDirectChildrenOnly) : nullptr;
}

QMenu* MenuPresenter::PopupAt(std::size_t level) const {
  return level >= 1 && level <= shown_.size() ? shown_[level - 1].menu.data() : nullptr;
}

void MenuPresenter::BarChanged(win::HWND hwnd) {
  WindowWidget* widget = presenter_.WidgetOf(hwnd);
  if (!widget) return;
  win::detail::MenuObject* model = win::detail::FindMenu(win::GetMenu(hwnd));
  QMenuBar* bar = BarOf(widget);
  if (!model) {
    if (bar) bar->hide();
    return;
  }
  if (!bar) {
    bar = new QMenuBar;
    bar->setStyle(BarStyle());  // before it has a parent, which is when Qt looks
    bar->setObjectName(kBarName);
    bar->setNativeMenuBar(false);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setParent(widget);
    bar->installEventFilter(new BarClicks(bar, hwnd));
  }
  Fill(bar, *model, true);
  bool childMaximized = !model->items.empty() && (model->items[0].flags & win::MF_SYSMENU);
  QWidget* corner = bar->cornerWidget(Qt::TopRightCorner);
  if (childMaximized && !corner) bar->setCornerWidget(MakeChildButtons(bar, hwnd));
  if (corner) corner->setVisible(childMaximized);
  Layout(hwnd);
  bar->show();
}

void MenuPresenter::Layout(win::HWND hwnd) {
  WindowWidget* widget = presenter_.WidgetOf(hwnd);
  QMenuBar* bar = BarOf(widget);
  if (!bar) return;
  bar->setGeometry(0, 0, widget->width(), win::GetSystemMetrics(win::SM_CYMENU));
}

MenuPresenter::Shown& MenuPresenter::LevelMenu(std::size_t index) {
  if (shown_.size() <= index) shown_.resize(index + 1);
  Shown& s = shown_[index];
  if (!s.menu) {
    auto* menu = new QMenu;
    menu->installEventFilter(new PopupInput(menu, *this));
    QObject::connect(menu, &QMenu::hovered, menu, [this, menu](QAction* action) {
      if (syncing_) return;
      for (Shown& level : shown_)
        if (level.menu == menu)
          win::detail::PostMenuInput(win::detail::MenuInput::Highlight, level.model,
                                     PositionOf(action));
    });
    QObject::connect(menu, &QMenu::triggered, menu, [this, menu](QAction* action) {
      for (Shown& level : shown_)
        if (level.menu == menu) {
          choicePosted_ = true;
          win::detail::PostMenuInput(win::detail::MenuInput::Choose, level.model,
                                     PositionOf(action));
        }
    });
    QObject::connect(menu, &QMenu::aboutToHide, menu, [this, menu] {
      // Closed by Qt: a click elsewhere ends the core's menu mode too. Qt hides a menu before
      // it reports the item clicked, so the decision waits for that report.
      if (syncing_) return;
      win::HMENU model = nullptr;
      for (Shown& level : shown_)
        if (level.menu == menu) model = level.model;
      choicePosted_ = false;
      QMetaObject::invokeMethod(
          menu,
          [this, model] {
            if (!choicePosted_)
              win::detail::PostMenuInput(win::detail::MenuInput::Cancel, model, 0);
            choicePosted_ = false;
          },
          Qt::QueuedConnection);
    });
    s.menu = menu;
    s.model = nullptr;
  }
  return s;
}

bool MenuPresenter::MouseOverBar(const QMouseEvent& event) {
  const win::detail::MenuLoopState* state = win::detail::CurrentMenuLoop();
  if (!state || !state->fromBar) return false;
  WindowWidget* owner = presenter_.WidgetOf(state->owner);
  QMenuBar* bar = owner ? BarOf(owner->window()) : nullptr;
  if (!bar) return false;
  QPoint at = bar->mapFromGlobal(event.globalPosition().toPoint());
  if (!bar->rect().contains(at)) return false;
  int position = PositionOf(bar->actionAt(at));
  if (position < 0) return event.type() == QEvent::MouseButtonPress;
  bool same = position == state->levels[0].highlighted;
  if (event.type() == QEvent::MouseButtonPress)
    // A press on the open item closes the menu, on another one opens that.
    win::detail::PostMenuInput(
        same ? win::detail::MenuInput::Cancel : win::detail::MenuInput::Highlight,
        state->levels[0].menu, position);
  else if (!same)
    win::detail::PostMenuInput(win::detail::MenuInput::Highlight, state->levels[0].menu, position);
  return true;
}

void MenuPresenter::HideFrom(std::size_t index) {
  for (std::size_t i = index; i < shown_.size(); ++i)
    if (shown_[i].menu && shown_[i].menu->isVisible()) shown_[i].menu->hide();
}

void MenuPresenter::LoopChanged() {
  syncing_ = true;
  const win::detail::MenuLoopState* state = win::detail::CurrentMenuLoop();
  WindowWidget* owner = state ? presenter_.WidgetOf(state->owner) : nullptr;
  QWidget* top = owner ? owner->window() : nullptr;
  QMenuBar* bar = state && state->fromBar ? BarOf(top) : nullptr;
  if (!state) {
    HideFrom(0);
    for (auto* b : QApplication::allWidgets())
      if (auto* mb = qobject_cast<QMenuBar*>(b); mb && mb->objectName() == kBarName)
        mb->setActiveAction(nullptr);
    syncing_ = false;
    return;
  }
  std::size_t first = state->fromBar ? 1 : 0;
  if (bar) bar->setActiveAction(ActionAt(bar, state->levels[0].highlighted));
  std::size_t popups = state->levels.size() - first;
  HideFrom(popups);
  QWidget* parentWidget = bar;
  int parentPosition = bar ? state->levels[0].highlighted : -1;
  for (std::size_t i = 0; i < popups; ++i) {
    const win::detail::MenuLevel& level = state->levels[first + i];
    win::detail::MenuObject* model = win::detail::FindMenu(level.menu);
    if (!model) break;
    Shown& s = LevelMenu(i);
    QByteArray signature = Signature(*model);
    if (s.model != level.menu || s.signature != signature) {
      Fill(s.menu, *model, false);
      s.model = level.menu;
      s.signature = signature;
    }
    if (!s.menu->isVisible()) {
      QPoint at;
      QAction* opener = parentWidget ? ActionAt(parentWidget, parentPosition) : nullptr;
      if (auto* b = qobject_cast<QMenuBar*>(parentWidget); b && opener) {
        at = b->mapToGlobal(b->actionGeometry(opener).bottomLeft());
      } else if (auto* m = qobject_cast<QMenu*>(parentWidget); m && opener) {
        at = m->mapToGlobal(m->actionGeometry(opener).topRight());
      } else {
        at = QPoint(state->origin.x, state->origin.y);
        int width = s.menu->sizeHint().width();
        if (state->trackFlags & win::TPM_RIGHTALIGN) at.rx() -= width;
        if (state->trackFlags & win::TPM_CENTERALIGN) at.rx() -= width / 2;
      }
      s.menu->popup(at);
    }
    s.menu->setActiveAction(ActionAt(s.menu, level.highlighted));
    parentWidget = s.menu;
    parentPosition = level.highlighted;
  }
  syncing_ = false;
}

}  // namespace qt
