/*
 * Drives a classic MDI frame, made with plain Windows calls, through the Qt widgets that present
 * it. The fixture builds a frame with eleven menus, an MDI client and three cascaded documents,
 * and the window procedures reach the client and the command log through globals. The tests send
 * Qt mouse and key events to the widgets and then check the state on the Windows side, or send MDI
 * messages and check the widgets. Menus and dialogs run loops of their own inside the call that
 * opens them, so timers set beforehand act on them from within.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/QtPlatform.h"
#include "platform/qt/WindowPicture.h"
#include "platform/qt/WindowWidget.h"
#include "platform/qt/menu/MenuPresenter.h"
#include "platform/win/Gui.h"
#include "platform/win/mdi/MdiClient.h"
#include "tests/platform/qt/ProgramLoop.h"

using namespace win;

namespace {

// The QApplication is the one PresenterTest.cpp makes for the whole run.
void Loop(int rounds = 5) { qttest::RunLoop(rounds); }

// FrameProc needs the client for DefFrameProcA, but the client is made after the frame. Messages
// that arrive while the frame is being created therefore see null here.
HWND g_client = nullptr;
// The low words of the WM_COMMAND messages the frame received, in order. SetUp empties it, so a
// test sees its own commands only.
std::vector<UINT> g_commands;

LRESULT FrameProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  // The command is recorded and still passed on, because DefFrameProcA has to act on the window
  // list commands, such as the 1509 used below.
  if (m == WM_COMMAND) g_commands.push_back(LOWORD(w));
  return DefFrameProcA(h, g_client, m, w, l);
}

// A document child that shows a few lines of its text.
LRESULT DocProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    LOGFONTA lf;
    lf.lfHeight = 15;
    std::strcpy(lf.lfFaceName, "Courier");
    HFONT font = CreateFontIndirectA(&lf);
    HGDIOBJ old = SelectObject(dc, font);
    char title[64];
    GetWindowTextA(h, title, sizeof title);
    const std::string lines[] = {
        std::string("/* ") + title + " */", "#include <stdio.h>", "", "int main(void)", "{",
        "    printf(\"hello\\n\");",        "    return 0;",      "}"};
    int y = 2;
    for (const std::string& line : lines) {
      TextOutA(dc, 4, y, line.c_str(), static_cast<int>(line.size()));
      y += 16;
    }
    // The font has to leave the device context before it can be deleted.
    SelectObject(dc, old);
    DeleteObject(font);
    EndPaint(h, &ps);
    return 0;
  }
  // Everything but painting goes to the MDI child default, which does the activating, maximising
  // and caption work the tests rely on.
  return DefMDIChildProcA(h, m, w, l);
}

class MdiFrameTest : public testing::Test {
 protected:
  std::unique_ptr<qt::QtPlatform> platform;
  HWND frame = nullptr;
  HMENU bar = nullptr, windowMenu = nullptr, file = nullptr;
  std::vector<HWND> children;

  void SetUp() override {
    platform = std::make_unique<qt::QtPlatform>();
    // Window classes outlast a single test, so they are registered once for the whole run and not
    // for each fixture.
    static bool registered = false;
    if (!registered) {
      registered = true;
      WNDCLASSA wc;
      wc.lpfnWndProc = &FrameProc;
      wc.lpszClassName = "QtMdiFrame";
      // A class background may be a system colour index plus one in place of a brush; the one
      // keeps index 0 apart from a null handle.
      wc.hbrBackground = HandleFromValue<HBRUSH>(COLOR_BTNFACE + 1);
      RegisterClassA(&wc);
      WNDCLASSA doc;
      doc.lpfnWndProc = &DocProc;
      doc.lpszClassName = "QtMdiDoc";
      doc.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
      doc.hCursor = LoadCursorA(nullptr, IDC_IBEAM);
      RegisterClassA(&doc);
    }
    g_commands.clear();
    bar = CreateMenu();
    // Positions matter: the code below takes File at 0, Edit at 1 and Window at 9, and the tests
    // count eleven entries.
    for (const char* title : {"&File", "&Edit", "&View", "&Options", "&Macros", "&Tools",
                              "&Compiler", "&Project", "&Spelling", "&Window", "&Help"}) {
      HMENU popup = CreatePopupMenu();
      AppendMenuA(bar, MF_POPUP, HandleValue(popup), title);
    }
    file = GetSubMenu(bar, 0);
    AppendMenuA(file, MF_STRING, 1001, "&New\tCtrl+N");
    AppendMenuA(file, MF_STRING, 1002, "&Open...\tAlt+E");
    AppendMenuA(file, MF_STRING | MF_GRAYED, 1004, "&Save\tCtrl+S");
    AppendMenuA(GetSubMenu(bar, 1), MF_STRING, 1202, "&Undo\tCtrl+Z");
    windowMenu = GetSubMenu(bar, 9);
    AppendMenuA(windowMenu, MF_STRING, 1087, "&Cascade");
    AppendMenuA(windowMenu, MF_STRING, 1083, "&Tile");
    frame = CreateWindowExA(0, "QtMdiFrame", "Vexa", WS_OVERLAPPEDWINDOW, 40, 40, 760, 520, nullptr,
                            bar, nullptr, nullptr);
    // The client appends its children to this menu with commands from 1500 on, so the first child
    // is 1500 and the second 1501. The range must stay clear of the program's own commands.
    CLIENTCREATESTRUCT ccs{windowMenu, 1500};
    RECT c;
    GetClientRect(frame, &c);
    g_client = CreateWindowExA(0, "MDICLIENT", "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                               c.right, c.bottom, frame, nullptr, nullptr, &ccs);
    ShowWindow(frame, SW_SHOW);
    DrawMenuBar(frame);
    for (const char* title : {"untitled.txt", "main.c", "notes.txt"}) {
      MDICREATESTRUCTA cs;
      cs.szClass = "QtMdiDoc";
      cs.szTitle = title;
      cs.x = cs.cx = CW_USEDEFAULT;
      // WM_MDICREATE returns the new child's handle. A new child becomes the active one, so
      // children[2] is in front once the loop ends.
      children.push_back(reinterpret_cast<HWND>(
          SendMessageA(g_client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&cs))));
    }
    SendMessageA(g_client, WM_MDICASCADE, 0, 0);
    Loop();
  }
  void TearDown() override {
    // Destroying the frame takes the client and the documents with it. g_client and the platform
    // are kept until the loop has handled what that leaves behind.
    DestroyWindow(frame);
    Loop(2);
    g_client = nullptr;
    platform.reset();
  }
  qt::WindowWidget* Widget(HWND hwnd) { return platform->Presenter().WidgetOf(hwnd); }
  QMenuBar* Bar() { return qt::MenuPresenter::BarOf(Widget(frame)); }
};

}  // namespace

TEST_F(MdiFrameTest, PictureShowsTheMenuBarAndThreeCascadedChildren) {
  QMenuBar* qbar = Bar();
  ASSERT_NE(qbar, nullptr);
  ASSERT_EQ(qbar->actions().size(), 11);
  EXPECT_EQ(qbar->actions()[0]->text(), QStringLiteral("&File"));
  EXPECT_EQ(qbar->height(), GetSystemMetrics(SM_CYMENU));
  // The client area starts below the bar, where the MDI client's widget is.
  EXPECT_EQ(Widget(g_client)->geometry().top(), GetSystemMetrics(SM_CYMENU));
  // The active child is in front in Qt too.
  QWidget* front = Widget(children[2]);
  // Qt stacks sibling widgets in the order of the children list, so the last one lies on top.
  EXPECT_EQ(Widget(g_client)->children().last(), front);

  QImage picture = qt::GrabWindow(frame);
  ASSERT_FALSE(picture.isNull());
  const char* dir = std::getenv("VEXA_BIN_DIR");
  std::string path = std::string(dir ? dir : ".") + "/platform_qt_mdi_frame.png";
  EXPECT_TRUE(qt::SaveWindowPicture(frame, path.c_str()));
  // The active child's caption in the active colour, an inactive one's in the other.
  QPoint activeCaption = front->geometry().topLeft() + QPoint(60, 10);
  // The point was relative to the MDI client's widget. Adding that widget's position gives the
  // frame's coordinates, which the picture uses.
  activeCaption += Widget(g_client)->geometry().topLeft();
  COLORREF active = GetSysColor(COLOR_ACTIVECAPTION);
  EXPECT_EQ(QColor(picture.pixel(activeCaption)),
            QColor(GetRValue(active), GetGValue(active), GetBValue(active)));

  // Maximised: the child's title joins the frame's, its system menu stands first on the bar.
  SendMessageA(g_client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(children[1]), 0);
  Loop();
  EXPECT_EQ(Widget(frame)->windowTitle(), QStringLiteral("Vexa - [main.c]"));
  // Eleven menus plus the child's system menu, which has no text and moves File to index 1.
  ASSERT_EQ(qbar->actions().size(), 12);
  EXPECT_TRUE(qbar->actions()[0]->text().isEmpty());
  EXPECT_EQ(qbar->actions()[1]->text(), QStringLiteral("&File"));
  SendMessageA(g_client, WM_MDIRESTORE, reinterpret_cast<WPARAM>(children[1]), 0);
  Loop();
  EXPECT_EQ(qbar->actions().size(), 11);
}

// Sending the press runs the whole menu mode and returns when the menu has closed. The timers fire
// inside that call, each relying on the state the one before it left: Down at 100 ms, picture and
// move to Edit at 200, Edit's text read and back to File at 300, Open chosen at 400.
TEST_F(MdiFrameTest, AClickOnTheBarOpensAQtMenuThatTheKeysDrive) {
  QMenuBar* qbar = Bar();
  ASSERT_NE(qbar, nullptr);
  bool popupSeen = false;
  QString shownText;
  // While the menu mode runs (inside the dispatch of the click), keys reach the pop-up: a
  // pop-up opened by the mouse has nothing highlighted, so Down goes to New, then Open.
  auto type = [](QWidget* target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
  };
  QImage picture;
  QTimer::singleShot(100, [&] {
    QMenu* popup = platform->Presenter().Menus().PopupAt(1);
    popupSeen = popup && popup->isVisible();
    // The later steps return early in the same way when no pop-up shows, and the expectations
    // after the loop report the failure.
    if (!popupSeen) return;
    shownText = popup->actions().value(0) ? popup->actions()[0]->text() : QString();
    type(popup, Qt::Key_Down);
  });
  // The mouse moved over Edit on the bar shows Edit's pop-up, and back over File, File's.
  auto moveOverBar = [this, qbar](int index) {
    QMenu* popup = platform->Presenter().Menus().PopupAt(1);
    if (!popup) return;
    // The move is sent to the open pop-up and not to the bar, with the bar entry's position
    // converted through global coordinates. It may therefore lie outside the pop-up.
    QPoint global = qbar->mapToGlobal(qbar->actionGeometry(qbar->actions()[index]).center());
    QMouseEvent move(QEvent::MouseMove, popup->mapFromGlobal(global), global, Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(popup, &move);
  };
  QString editText;
  QTimer::singleShot(200, [&] {
    QMenu* popup = platform->Presenter().Menus().PopupAt(1);
    if (!popup || !popup->isVisible()) return;
    picture = popup->grab().toImage();  // New highlighted, the key texts at the right
    moveOverBar(1);
  });
  QTimer::singleShot(300, [&] {
    QMenu* popup = platform->Presenter().Menus().PopupAt(1);
    if (popup && popup->isVisible() && !popup->actions().isEmpty())
      editText = popup->actions()[0]->text();
    moveOverBar(0);
  });
  QTimer::singleShot(400, [&] {
    QMenu* popup = platform->Presenter().Menus().PopupAt(1);
    if (!popup || !popup->isVisible()) return;
    // File's pop-up was opened afresh by the mouse, so nothing is highlighted: the first Down
    // reaches New, the second Open, and Return sends 1002.
    type(popup, Qt::Key_Down);
    type(popup, Qt::Key_Down);
    type(popup, Qt::Key_Return);
  });
  QTimer::singleShot(3000, [] {  // never hang: the menu closes in any case
    // Does nothing if no menu is open. The lambda captures nothing, so it can fire after this test
    // has returned.
    if (detail::CurrentMenuLoop()) detail::PostMenuInput(detail::MenuInput::Cancel, nullptr, 0);
  });
  QPoint at = qbar->actionGeometry(qbar->actions()[0]).center();
  QMouseEvent press(QEvent::MouseButtonPress, at, qbar->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(qbar, &press);
  Loop();
  EXPECT_TRUE(popupSeen);
  EXPECT_EQ(editText, QStringLiteral("&Undo\tCtrl+Z"));
  ASSERT_FALSE(picture.isNull());
  const char* dir = std::getenv("VEXA_BIN_DIR");
  EXPECT_TRUE(picture.save(
      QString::fromStdString(std::string(dir ? dir : ".") + "/platform_qt_file_menu.png")));
  EXPECT_EQ(shownText, QStringLiteral("&New\tCtrl+N"));
  // Exactly one command: moving across Edit and highlighting New must not send any.
  EXPECT_EQ(g_commands, std::vector<UINT>{1002});
  EXPECT_EQ(detail::CurrentMenuLoop(), nullptr);
  EXPECT_FALSE(platform->Presenter().Menus().PopupAt(1)->isVisible());
}

TEST_F(MdiFrameTest, ACaptionActivatesItsChildAndDragsIt) {
  QWidget* back = Widget(children[0]);
  RECT before;
  GetWindowRect(children[0], &before);
  // Positions are in the child's own coordinates, and the global one is worked out at each send
  // from where the widget stands at that moment.
  auto send = [&](QEvent::Type type, QPoint local, Qt::MouseButtons buttons) {
    QMouseEvent e(type, local, back->mapToGlobal(local), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(back, &e);
  };
  send(QEvent::MouseButtonPress, QPoint(40, 8), Qt::LeftButton);
  send(QEvent::MouseMove, QPoint(70, 28), Qt::LeftButton);
  send(QEvent::MouseButtonRelease, QPoint(70, 28), Qt::NoButton);
  Loop();
  EXPECT_EQ(reinterpret_cast<HWND>(SendMessageA(g_client, WM_MDIGETACTIVE, 0, 0)), children[0]);
  RECT after;
  GetWindowRect(children[0], &after);
  // The drag went from (40, 8) to (70, 28), so the child moves by 30 and 20. Its width must stay
  // the same, as this is a move and not a resize.
  EXPECT_EQ(after.left - before.left, 30);
  EXPECT_EQ(after.top - before.top, 20);
  EXPECT_EQ(after.right - after.left, before.right - before.left);
  // A double click on the caption maximises, another restores.
  send(QEvent::MouseButtonDblClick, QPoint(40, 8), Qt::LeftButton);
  Loop();
  EXPECT_TRUE(IsZoomed(children[0]));
  send(QEvent::MouseButtonDblClick, QPoint(40, 8), Qt::LeftButton);
  Loop();
  EXPECT_FALSE(IsZoomed(children[0]));
}

TEST_F(MdiFrameTest, MoreWindowsListsEveryChildInADialog) {
  // Eight more children join the three from SetUp, which makes eleven. That is more than the
  // Window menu lists by itself.
  for (int i = 4; i <= 11; ++i) {
    std::string title = "doc" + std::to_string(i) + ".c";
    MDICREATESTRUCTA cs;
    cs.szClass = "QtMdiDoc";
    cs.szTitle = title.c_str();
    cs.x = cs.cx = CW_USEDEFAULT;
    children.push_back(reinterpret_cast<HWND>(
        SendMessageA(g_client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&cs))));
  }
  Loop();
  int rows = 0;
  // Runs inside the modal dialog that the WM_COMMAND below opens. Top-level widgets that are not a
  // visible dialog with a list are passed over.
  QTimer::singleShot(100, [&] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QDialog*>(top);
      auto* list = dialog && dialog->isVisible() ? dialog->findChild<QListWidget*>() : nullptr;
      if (!list) continue;
      EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Select Window"));
      rows = list->count();
      // Row 4 is the fifth child, children[4], titled "doc5.c": three come from SetUp, then doc4.c
      // and doc5.c.
      list->setCurrentRow(4);
      dialog->accept();
    }
  });
  QTimer::singleShot(3000, [] {  // never hang
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<QDialog*>(top)) dialog->reject();
  });
  // The first nine children take 1500 to 1508, so 1509 is the entry for more windows. The call
  // returns only after the dialog has closed, which is why rows can be checked at once.
  SendMessageA(frame, WM_COMMAND, 1509, 0);
  EXPECT_EQ(rows, 11);
  EXPECT_EQ(reinterpret_cast<HWND>(SendMessageA(g_client, WM_MDIGETACTIVE, 0, 0)), children[4]);
}
