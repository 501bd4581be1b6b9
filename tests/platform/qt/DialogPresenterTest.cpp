// Dialogs shown through Qt (offscreen): a picture with every kind of control, and keys typed
// through Qt reaching the dialog manager before any Qt focus chain or default button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/qt/QtPlatform.h"
#include "platform/qt/WindowPicture.h"
#include "platform/qt/WindowWidget.h"
#include "platform/win/Gui.h"
#include "platform/win/resources/ResourceScript.h"
#include "platform/win/resources/Resources.h"
#include "platform/win/window/WindowObject.h"

using namespace win;

namespace {

const char* kScript = R"(
DIALOG 1600 "Every Control" 0 0 262 170
  STYLE DS_MODALFRAME WS_POPUP WS_CAPTION WS_SYSMENU WS_VISIBLE
  FONT 8 "MS Sans Serif"
  LTEXT -1 "&Name:" 8 9 40 10
  EDITTEXT 101 "" 50 7 100 12 ES_AUTOHSCROLL
  LTEXT -1 "&Password:" 8 25 40 10
  EDITTEXT 102 "" 50 23 100 12 ES_PASSWORD ES_AUTOHSCROLL
  GROUPBOX -1 "Colour" 8 42 80 52
  AUTORADIOBUTTON 201 "&Red" 16 54 60 10 WS_GROUP WS_TABSTOP
  AUTORADIOBUTTON 202 "&Green" 16 66 60 10
  AUTORADIOBUTTON 203 "&Blue" 16 78 60 10
  AUTOCHECKBOX 301 "&Wrap long lines" 96 44 80 10 WS_GROUP WS_TABSTOP
  CHECKBOX 302 "Read &only" 96 56 80 10 WS_TABSTOP
  LISTBOX 401 "" 96 70 80 52 WS_VSCROLL LBS_USETABSTOPS WS_TABSTOP
  COMBOBOX 501 "" 160 7 94 60 CBS_DROPDOWNLIST WS_VSCROLL WS_TABSTOP
  COMBOBOX 502 "" 160 23 94 60 CBS_DROPDOWN CBS_AUTOHSCROLL WS_VSCROLL WS_TABSTOP
  CTEXT -1 "Centred text" 184 44 70 10
  RTEXT -1 "Right text" 184 56 70 10
  ICON -1 "32512" 184 70 20 20
  CONTROL -1 "" "STATIC" 214 70 40 20 SS_GRAYFRAME
  CONTROL 801 "Owner drawn" "BUTTON" 184 100 70 14 BS_OWNERDRAW WS_TABSTOP
  LTEXT -1 "A static text that wraps over two lines at a blank." 8 100 80 20
  SCROLLBAR 701 "" 8 130 168 10
  CONTROL -1 "" "STATIC" 8 146 246 1 SS_GRAYRECT
  DEFPUSHBUTTON 1 "OK" 150 152 50 14 WS_GROUP
  PUSHBUTTON 2 "Cancel" 204 152 50 14
END

DIALOG 1700 "Number" 0 0 120 50
  STYLE WS_POPUP WS_CAPTION
  FONT 8 "MS Sans Serif"
  EDITTEXT 101 "" 8 8 50 12 ES_NUMBER
  DEFPUSHBUTTON 1 "OK" 64 30 50 14
END
)";

constexpr COLORREF kSwatch = RGB(0, 120, 215);

int g_okCount = 0;

std::intptr_t EveryControlProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      SetDlgItemTextA(dialog, 101, "Ada Lovelace");
      SetDlgItemTextA(dialog, 102, "secret");
      CheckRadioButton(dialog, 201, 203, 202);
      CheckDlgButton(dialog, 301, BST_CHECKED);
      int stops[] = {40};
      SendDlgItemMessageA(dialog, 401, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(stops));
      for (const char* s : {"main.c\t12 KB", "vexa.h\t3 KB", "notes.txt\t1 KB", "Makefile\t2 KB",
                            "readme\t4 KB", "old.bak\t9 KB"})
        SendDlgItemMessageA(dialog, 401, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
      SendDlgItemMessageA(dialog, 401, LB_SETCURSEL, 1, 0);
      for (const char* s : {"C/C++ Files", "Header Files", "Text Files"})
        SendDlgItemMessageA(dialog, 501, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
      SendDlgItemMessageA(dialog, 501, CB_SETCURSEL, 0, 0);
      SendDlgItemMessageA(dialog, 502, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("*.c;*.cpp"));
      SetDlgItemTextA(dialog, 502, "*.c;*.cpp");
      SendDlgItemMessageA(dialog, 701, SBM_SETRANGE, 0, 100);
      SendDlgItemMessageA(dialog, 701, SBM_SETPOS, 30, TRUE);
      return TRUE;
    }
    case WM_DRAWITEM: {
      auto* d = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
      HBRUSH brush = CreateSolidBrush(kSwatch);
      FillRect(d->hDC, &d->rcItem, brush);
      DeleteObject(brush);
      SetBkMode(d->hDC, TRANSPARENT);
      SetTextColor(d->hDC, RGB(255, 255, 255));
      TextOutA(d->hDC, d->rcItem.left + 6, d->rcItem.top + 3, "Owner drawn", 11);
      if (d->itemState & ODS_FOCUS) {
        RECT focus = d->rcItem;
        InflateRect(&focus, -2, -2);
        DrawFocusRect(d->hDC, &focus);
      }
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) ++g_okCount;
      return FALSE;
    default:
      return FALSE;
  }
}

class DialogPresenterTest : public testing::Test {
 protected:
  void SetUp() override {
    platform = std::make_unique<qt::QtPlatform>();
    ResourceScript script;
    std::string error;
    ASSERT_TRUE(script.Add("dialogs", kScript, error)) << error;
    InstallResources(std::move(script));
    g_okCount = 0;
  }
  void TearDown() override {
    for (HWND top : detail::WindowTable::Get().TopLevels()) DestroyWindow(top);
    detail::ResetQueue();
    InstallResources({});
    QApplication::processEvents();
    platform.reset();
  }

  // The program's loop for a modeless dialog.
  static void Loop(HWND dialog, int rounds = 5) {
    for (int i = 0; i < rounds; ++i) {
      MSG msg;
      while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        if (!IsDialogMessageA(dialog, &msg)) {
          TranslateMessage(&msg);
          DispatchMessageA(&msg);
        }
      QApplication::processEvents();
    }
  }

  static void QtKey(QWidget* w, int key, const QString& text = {}, Qt::KeyboardModifiers m = {}) {
    QKeyEvent press(QEvent::KeyPress, key, m, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, m, text);
    QApplication::sendEvent(w, &release);
  }

  qt::WindowWidget* Widget(HWND hwnd) { return platform->Presenter().WidgetOf(hwnd); }

  // The dialog with every control, shown and painted.
  HWND OpenEveryControl() {
    HWND dialog = CreateDialogParamA(nullptr, MAKEINTRESOURCEA(1600), nullptr, EveryControlProc, 0);
    if (dialog) Loop(dialog);
    return dialog;
  }

  std::unique_ptr<qt::QtPlatform> platform;
};

TEST_F(DialogPresenterTest, PictureOfADialogWithEveryControl) {
  HWND dialog = OpenEveryControl();
  ASSERT_NE(dialog, nullptr);
  qt::WindowWidget* widget = Widget(dialog);
  ASSERT_NE(widget, nullptr);
  EXPECT_TRUE(widget->isVisible());
  RECT r;
  GetWindowRect(dialog, &r);
  EXPECT_EQ(widget->geometry(), QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));

  QImage picture = qt::GrabWindow(dialog);
  ASSERT_FALSE(picture.isNull());
  // The owner-drawn button shows what the dialog procedure drew.
  HWND swatch = GetDlgItem(dialog, 801);
  POINT at{4, 4};
  ClientToScreen(swatch, &at);
  QColor seen = picture.pixelColor(at.x - r.left, at.y - r.top);
  EXPECT_EQ(seen, QColor(GetRValue(kSwatch), GetGValue(kSwatch), GetBValue(kSwatch)));
  // The selected list item is highlighted.
  HWND list = GetDlgItem(dialog, 401);
  RECT item;
  SendMessageA(list, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item));
  POINT inItem{item.right - 3, (item.top + item.bottom) / 2};
  ClientToScreen(list, &inItem);
  COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
  EXPECT_EQ(picture.pixelColor(inItem.x - r.left, inItem.y - r.top),
            QColor(GetRValue(highlight), GetGValue(highlight), GetBValue(highlight)));

  const char* dir = std::getenv("VEXA_BIN_DIR");
  std::string path = std::string(dir ? dir : ".") + "/platform_qt_dialog_controls.png";
  EXPECT_TRUE(qt::SaveWindowPicture(dialog, path.c_str()));

  // Dropped, the combo box's list is a pop-up of its own below the field.
  HWND combo = GetDlgItem(dialog, 501);
  SendMessageA(combo, CB_SHOWDROPDOWN, TRUE, 0);
  Loop(dialog);
  QWidget* dropped = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && top->windowType() == Qt::ToolTip) dropped = top;
  ASSERT_NE(dropped, nullptr);
  RECT field;
  GetWindowRect(combo, &field);
  EXPECT_EQ(dropped->geometry().top(), field.bottom);
  EXPECT_EQ(dropped->geometry().left(), field.left);
  SendMessageA(combo, CB_SHOWDROPDOWN, FALSE, 0);
  Loop(dialog);
  EXPECT_FALSE(dropped->isVisible());
}

TEST_F(DialogPresenterTest, KeysTypedThroughQtReachTheDialogManagerFirst) {
  HWND dialog = OpenEveryControl();
  ASSERT_NE(dialog, nullptr);
  qt::WindowWidget* widget = Widget(dialog);
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(GetDlgCtrlID(GetFocus()), 101);
  QWidget* qtFocus = QApplication::focusWidget();

  QtKey(widget, Qt::Key_Tab, "\t");
  Loop(dialog);
  EXPECT_EQ(GetDlgCtrlID(GetFocus()), 102);  // the dialog manager moved it
  QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
  QApplication::sendEvent(widget, &shift);
  QtKey(widget, Qt::Key_Backtab, {}, Qt::ShiftModifier);
  QKeyEvent shiftUp(QEvent::KeyRelease, Qt::Key_Shift, {});
  QApplication::sendEvent(widget, &shiftUp);
  Loop(dialog);
  EXPECT_EQ(GetDlgCtrlID(GetFocus()), 101);
  EXPECT_EQ(QApplication::focusWidget(), qtFocus);  // Qt's own focus never moved

  // Alt+W: the check box's mnemonic; Enter: the default button, not a Qt one.
  QKeyEvent alt(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
  QApplication::sendEvent(widget, &alt);
  QtKey(widget, Qt::Key_W, "w", Qt::AltModifier);
  QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, {});
  QApplication::sendEvent(widget, &altUp);
  Loop(dialog);
  EXPECT_EQ(IsDlgButtonChecked(dialog, 301), BST_UNCHECKED);
  EXPECT_EQ(GetDlgCtrlID(GetFocus()), 301);
  QtKey(widget, Qt::Key_Return, "\r");
  Loop(dialog);
  EXPECT_EQ(g_okCount, 1);
}

TEST_F(DialogPresenterTest, ClicksThroughQtPressButtonsAndCheckBoxes) {
  HWND dialog = OpenEveryControl();
  ASSERT_NE(dialog, nullptr);
  auto click = [&](int id) {
    QWidget* control = Widget(GetDlgItem(dialog, id));
    ASSERT_NE(control, nullptr);
    QPoint at(6, control->height() / 2);
    QPointF global = control->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton,
                      {});
    QApplication::sendEvent(control, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton,
                        Qt::NoButton, {});
    QApplication::sendEvent(control, &release);
    Loop(dialog);
  };
  click(302);  // a plain check box: clicked, but the program checks it
  EXPECT_EQ(IsDlgButtonChecked(dialog, 302), BST_UNCHECKED);
  EXPECT_EQ(GetDlgCtrlID(GetFocus()), 302);
  click(203);
  EXPECT_EQ(IsDlgButtonChecked(dialog, 203), BST_CHECKED);
  EXPECT_EQ(IsDlgButtonChecked(dialog, 202), BST_UNCHECKED);
  click(IDOK);
  EXPECT_EQ(g_okCount, 1);
}

TEST_F(DialogPresenterTest, ModalDialogRunsItsLoopThroughQt) {
  static int typed;
  typed = -1;
  auto proc = [](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> std::intptr_t {
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
      BOOL ok = FALSE;
      typed = static_cast<int>(GetDlgItemInt(dialog, 101, &ok, FALSE));
      EndDialog(dialog, ok ? 1 : 0);
    }
    return FALSE;
  };
  HWND owner = CreateWindowExA(0, "STATIC", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100,
                               400, 300, nullptr, nullptr, nullptr, nullptr);
  // Qt delivers the keys while the dialog's own loop waits in Qt's event loop.
  QTimer::singleShot(50, [this] {
    QWidget* target = Widget(GetActiveWindow());
    ASSERT_NE(target, nullptr);
    QtKey(target, Qt::Key_4, "4");
    QtKey(target, Qt::Key_A, "a");  // refused: a digits-only field
    QtKey(target, Qt::Key_2, "2");
    QtKey(target, Qt::Key_Return, "\r");
  });
  std::intptr_t result = DialogBoxA(nullptr, MAKEINTRESOURCEA(1700), owner, proc);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(typed, 42);
  EXPECT_TRUE(IsWindowEnabled(owner));
  DestroyWindow(owner);
}

}  // namespace
