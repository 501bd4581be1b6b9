/*
 * Tests the bridge that shows the windows of the win layer as Qt widgets, from both directions. A
 * test sends Qt events to a widget or calls functions such as MoveWindow, usually lets RunLoop
 * deliver what is pending, and then checks the other side: widget state, window state, messages
 * seen or pixels on screen. The fixture builds a fresh platform and sample view for each test,
 * while a single QApplication serves the whole run. Modal dialogs block their caller, so those
 * tests arm a timer first and let it act from inside the dialog's own loop. Window procedures and
 * timer callbacks have no access to the test object and report through globals or statics.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QWheelEvent>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/qt/QtPlatform.h"
#include "platform/qt/WindowPicture.h"
#include "platform/qt/WindowWidget.h"
#include "platform/win/backend/BackendCalls.h"
#include "platform/win/input/KeyState.h"
#include "platform/win/message/MessageQueue.h"
#include "tests/platform/qt/ProgramLoop.h"
#include "tests/platform/qt/SampleView.h"

using namespace win;

namespace {

// One application for the whole run, offscreen unless the environment says otherwise.
class QtEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    // This has to come before the QApplication, which picks its platform plugin while it is being
    // constructed.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // QApplication keeps references to argc and argv for its whole life, so they are static and
    // not locals of SetUp.
    static int argc = 1;
    static char name[] = "platform_qt_test";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QApplication>(argc, argv);
  }
  // Destroyed here and not with the static objects at process exit, so that Qt shuts down while
  // the rest of the program is still intact.
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<QApplication> app_;
};

// The initialiser is what matters: it registers the environment before main starts the tests.
// GoogleTest owns the object from then on, so it must not be deleted here.
testing::Environment* const g_env = testing::AddGlobalTestEnvironment(new QtEnvironment);

using qttest::RunLoop;

// Delivers a key press straight to the widget and returns once the widget has handled it. What the
// program makes of the key shows only after RunLoop. No release is sent, so a test pairs this with
// ReleaseKey, and a held key is several presses in a row with autoRepeat set on the later ones.
void SendKey(QWidget* w, int key, const QString& text, bool autoRepeat = false,
             Qt::KeyboardModifiers mods = {}) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text, autoRepeat);
  QApplication::sendEvent(w, &press);
}

void ReleaseKey(QWidget* w, int key, Qt::KeyboardModifiers mods = {}) {
  QKeyEvent release(QEvent::KeyRelease, key, mods);
  QApplication::sendEvent(w, &release);
}

class PresenterTest : public testing::Test {
 protected:
  void SetUp() override {
    win::detail::ResetQueue();  // nothing left by an earlier test (a WM_QUIT ends a dialog)
    platform = std::make_unique<qt::QtPlatform>();
    // 12 visible rows over 40 lines; the scroll and picture tests below rely on both numbers.
    view = std::make_unique<sample::SampleView>(12, 50, 40);
    RunLoop();
    frame = platform->Presenter().WidgetOf(view->Frame());
    text = platform->Presenter().WidgetOf(view->Text());
    // A fatal failure in SetUp keeps the test body from running, so the tests can use both widgets
    // without checking them again.
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(text, nullptr);
  }
  void TearDown() override {
    // The view goes first, while the platform that presents its windows still exists, and the loop
    // runs once in between to handle what the destruction left pending. The frame and text
    // pointers are not owned here.
    view.reset();
    RunLoop(1);
    platform.reset();
  }

  // The widget's picture; the text window's client starts inside its 1-pixel border.
  QImage Picture() { return qt::GrabWindow(view->Frame()); }
  // Whether row `row` of the text window shows any pixel of that colour within the columns.
  bool RowShows(const QImage& picture, int row, COLORREF color, int firstColumn, int lastColumn) {
    // The comparison is exact, so blended edge pixels of a glyph do not count; one pixel in the
    // pure colour is enough.
    QColor want(GetRValue(color), GetGValue(color), GetBValue(color));
    int y0 = 1 + row * view->LineHeight(), y1 = y0 + view->LineHeight();
    // The last column is included: columns 0 to 3 cover four character widths, starting after the
    // border pixel.
    int x0 = 1 + firstColumn * view->CharWidth(), x1 = 1 + (lastColumn + 1) * view->CharWidth();
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1 && x < picture.width(); ++x)
        if (QColor(picture.pixel(x, y)) == want) return true;
    return false;
  }

  std::unique_ptr<qt::QtPlatform> platform;
  std::unique_ptr<sample::SampleView> view;
  QWidget* frame = nullptr;
  QWidget* text = nullptr;
};

TEST_F(PresenterTest, WindowsAreShownAsWidgetsFollowingTheCore) {
  EXPECT_TRUE(frame->isVisible());
  EXPECT_TRUE(text->isVisible());
  EXPECT_EQ(text->parentWidget(), frame);
  RECT r;
  GetWindowRect(view->Text(), &r);
  EXPECT_EQ(text->width(), r.right - r.left);
  MoveWindow(view->Frame(), 10, 20, 300, 200, TRUE);
  RunLoop(1);
  RECT moved;
  GetWindowRect(view->Frame(), &moved);  // where the window system put it
  EXPECT_EQ(frame->geometry(), QRect(moved.left, moved.top, 300, 200));
  EXPECT_EQ(text->size(), QSize(300, 200));  // the frame's WM_SIZE filled its client
  // The title is given in Windows-1252, where bytes 0x93 and 0x94 are the curly quotes that Qt
  // must show as U+201C and U+201D.
  SetWindowTextA(view->Frame(), "Vexa - \x93quoted\x94");
  EXPECT_EQ(frame->windowTitle(), QString::fromUtf8("Vexa - \u201Cquoted\u201D"));
}

TEST_F(PresenterTest, TypedKeysReachTheProgramWithAutoRepeatAndRepaintTheLine) {
  SendKey(frame, Qt::Key_H, "h");
  ReleaseKey(frame, Qt::Key_H);
  SendKey(frame, Qt::Key_I, "i");
  SendKey(frame, Qt::Key_I, "i", true);  // held down: two repeats
  SendKey(frame, Qt::Key_I, "i", true);
  ReleaseKey(frame, Qt::Key_I);
  RunLoop();
  // One h, then one i from the press and two from the repeats, all inserted in front of the
  // original "Li".
  EXPECT_EQ(view->Lines()[0].substr(0, 6), "hiiiLi");
  const auto& data = view->KeyDownData();
  ASSERT_EQ(data.size(), 4u);
  // Entry 0 is the H, entry 1 the first press of I, entries 2 and 3 its repeats. Bit 30 of the key
  // data says whether the key was already down, so it must be clear here and set for the repeats.
  EXPECT_EQ(data[1] & (1u << 30), 0u);
  EXPECT_NE(data[2] & (1u << 30), 0u);  // previous state: down
  EXPECT_NE(data[3] & (1u << 30), 0u);
  // The low word is the repeat count. It stays 1 because each repeat arrives as a message of its
  // own and is not merged into an earlier one.
  EXPECT_EQ(data[3] & 0xFFFF, 1u);
  // The changed line is on screen: its glyphs in the line's colour.
  QImage picture = Picture();
  EXPECT_TRUE(RowShows(picture, 0, sample::SampleView::LineColor(0), 0, 3));
}

TEST_F(PresenterTest, QtShortcutsAndTabNeverTakeAKeyFromTheProgram) {
  bool fired = false;
  QShortcut shortcut(QKeySequence(Qt::CTRL | Qt::Key_S), frame);
  QObject::connect(&shortcut, &QShortcut::activated, [&] { fired = true; });
  SendKey(frame, Qt::Key_Control, "", false, Qt::ControlModifier);
  EXPECT_TRUE(detail::AsyncKeyDown(VK_CONTROL));  // seen before the program took it
  // Offscreen the events seen answer; on X11 the server's keymap does, which a synthetic
  // event never reaches.
  if (QGuiApplication::platformName() == QLatin1String("xcb"))
    EXPECT_GE(GetAsyncKeyState(VK_CONTROL), 0);
  else
    EXPECT_LT(GetAsyncKeyState(VK_CONTROL), 0);
  SendKey(frame, Qt::Key_S, "\x13", false, Qt::ControlModifier);
  ReleaseKey(frame, Qt::Key_S, Qt::ControlModifier);
  ReleaseKey(frame, Qt::Key_Control);
  SendKey(frame, Qt::Key_Tab, "\t");
  ReleaseKey(frame, Qt::Key_Tab);
  RunLoop();
  EXPECT_FALSE(fired);
  ASSERT_EQ(view->KeyDownData().size(), 3u);  // Ctrl, S, Tab
  // Ctrl+S is character 19 and is not inserted; Tab (9) is neither.
  EXPECT_EQ(view->Lines()[0].substr(0, 4), "Line");
}

TEST_F(PresenterTest, ScrollBarRequestsScrollTheViewAndTheProgramMovesTheThumb) {
  auto* bar = static_cast<qt::WindowWidget*>(text)->ScrollBar(SB_VERT);
  ASSERT_NE(bar, nullptr);
  // The highest position is the top line at which the last page is just full: 28.
  EXPECT_EQ(bar->maximum(), 40 - 12);
  EXPECT_TRUE(bar->isVisible());
  // The action only sends a request to the program. The thumb stays at 0 until the loop has run
  // and the program has set the new position.
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(bar->value(), 0);  // only the program moves it
  RunLoop();
  EXPECT_EQ(view->TopLine(), 1);
  EXPECT_EQ(bar->value(), 1);
  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  RunLoop();
  // A page is 11 lines, one less than the 12 visible, so one line of the old page stays in sight:
  // 1 + 11 = 12.
  EXPECT_EQ(view->TopLine(), 12);
  QImage picture = Picture();
  // Row 0 now shows line 12 and row 1 line 13, each in its own colour.
  EXPECT_TRUE(RowShows(picture, 0, sample::SampleView::LineColor(12), 0, 10));
  EXPECT_FALSE(RowShows(picture, 0, sample::SampleView::LineColor(13), 0, 10));
  EXPECT_TRUE(RowShows(picture, 1, sample::SampleView::LineColor(13), 0, 10));
}

TEST_F(PresenterTest, AfterADragOrAWheelTheThumbIsWhereTheProgramPutsIt) {
  WNDCLASSA wc;
  wc.lpfnWndProc = &DefWindowProcA;  // hears every request and moves nothing
  wc.lpszClassName = "Unmoved";
  RegisterClassA(&wc);
  HWND still = CreateWindowExA(0, "Unmoved", "", WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_VISIBLE, 0,
                               0, 200, 200, nullptr, nullptr, nullptr, nullptr);
  // The range reaches past 6, so the drag below asks for a position that this window could take.
  SetScrollRange(still, SB_VERT, 0, 10, TRUE);
  RunLoop();
  QScrollBar* unmoved = platform->Presenter().WidgetOf(still)->ScrollBar(SB_VERT);
  QScrollBar* bar = static_cast<qt::WindowWidget*>(text)->ScrollBar(SB_VERT);
  ASSERT_NE(unmoved, nullptr);
  auto wheelDown = [](QScrollBar* sb) {
    QPointF at(sb->width() / 2.0, sb->height() / 2.0);
    // An angle delta of -120 is one notch of an ordinary wheel, turned towards the user.
    QWheelEvent wheel(at, sb->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(sb, &wheel);
  };
  // Press, move and release imitate a drag of the thumb to 6. Both bars get the same request, but
  // only the text window has a program that answers it.
  for (QScrollBar* sb : {unmoved, bar}) {
    sb->setSliderDown(true);
    sb->setSliderPosition(6);
    sb->setSliderDown(false);
    RunLoop();
  }
  // The drag itself had moved the slider to 6; it falls back to 0 because the program never set a
  // position.
  EXPECT_EQ(unmoved->value(), 0);
  EXPECT_EQ(view->TopLine(), 6);
  EXPECT_EQ(bar->value(), 6);
  wheelDown(unmoved);
  wheelDown(bar);
  RunLoop();
  EXPECT_EQ(unmoved->value(), 0);
  EXPECT_GT(view->TopLine(), 6);  // line requests, as many as Qt would scroll
  EXPECT_EQ(bar->value(), view->TopLine());
  // The window has to go first, since a class cannot be unregistered while a window of it exists.
  DestroyWindow(still);
  UnregisterClassA("Unmoved", nullptr);
}

// The two parameters of one WM_SIZE: the kind, such as SIZE_MAXIMIZED, and the client width and
// height packed into one value.
struct SizeSeen {
  WPARAM kind;
  LPARAM size;
};
std::vector<SizeSeen> g_sizes;
// While set, SizeRecorder destroys its window from within WM_SIZE. It is global, so a test must
// clear it again before another window uses the procedure.
bool g_destroyOnSize = false;
LRESULT SizeRecorder(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SIZE) {
    g_sizes.push_back({wParam, lParam});
    if (g_destroyOnSize) DestroyWindow(hwnd);
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

// A plain top-level window whose WM_SIZE messages land in g_sizes.
HWND SizeRecorderWindow() {
  // Runs once per process. Several tests call this function, and registering the same class name a
  // second time would fail.
  static const bool registered = [] {
    WNDCLASSA wc;
    wc.lpfnWndProc = &SizeRecorder;
    wc.lpszClassName = "SizeRecorder";
    return RegisterClassA(&wc) != 0;
  }();
  EXPECT_TRUE(registered);
  // Cleared before the window is created, so the sizes sent during creation are kept for the
  // caller.
  g_sizes.clear();
  return CreateWindowExA(0, "SizeRecorder", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300,
                         200, nullptr, nullptr, nullptr, nullptr);
}

TEST_F(PresenterTest, WhereTheWindowSystemOverridesASizeTheLastSizeMessageSaysSo) {
  HWND top = SizeRecorderWindow();
  RunLoop();
  platform->Presenter().WidgetOf(top)->setMinimumSize(200, 200);  // the window system's limit
  g_sizes.clear();
  // Asks for 50 by 40, below the 200 by 200 minimum, so the widget ends up larger than requested
  // and the program has to be told.
  MoveWindow(top, 10, 20, 50, 40, TRUE);
  RECT client;
  GetClientRect(top, &client);
  EXPECT_EQ(client.right, 200);
  ASSERT_FALSE(g_sizes.empty());
  // Only the last message counts: it must carry the size the window really got, whatever was
  // reported before it.
  EXPECT_EQ(g_sizes.back().size, MAKELPARAM(200, 200));
  // Gone inside that message: nothing touches it afterwards.
  g_destroyOnSize = true;
  MoveWindow(top, 0, 0, 30, 30, TRUE);
  g_destroyOnSize = false;
  EXPECT_FALSE(IsWindow(top));
  RunLoop(1);
}

TEST_F(PresenterTest, MinimisingAndMaximisingThroughTheWindowSystemReachTheProgram) {
  HWND top = SizeRecorderWindow();
  RunLoop();
  QWidget* widget = platform->Presenter().WidgetOf(top);
  // The window's rectangle as the win side knows it. RECT holds right and bottom edges, QRect a
  // width and height, hence the subtractions.
  auto placed = [&] {
    RECT r;
    GetWindowRect(top, &r);
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
  };
  QRect normal = placed();
  widget->showMaximized();  // as the title bar's button does
  RunLoop();
  EXPECT_TRUE(IsZoomed(top));
  EXPECT_EQ(g_sizes.back().kind, SIZE_MAXIMIZED);
  EXPECT_EQ(placed(), widget->geometry());
  widget->showMinimized();
  RunLoop();
  EXPECT_TRUE(IsIconic(top));
  EXPECT_EQ(g_sizes.back().kind, SIZE_MINIMIZED);
  widget->showNormal();
  RunLoop();
  EXPECT_FALSE(IsIconic(top) || IsZoomed(top));
  // Only the size is compared; the position after restoring is left open.
  EXPECT_EQ(placed().size(), normal.size());
  // The program restoring a window the user maximised makes the widget normal again.
  widget->showMaximized();
  RunLoop();
  ShowWindow(top, SW_RESTORE);
  RunLoop();
  EXPECT_FALSE(widget->isMaximized());
  EXPECT_EQ(placed().size(), normal.size());
  EXPECT_EQ(g_sizes.back().kind, SIZE_RESTORED);
  DestroyWindow(top);
  RunLoop(1);
}

TEST_F(PresenterTest, PictureShowsLinesAndTheCaretWhichTheBackingImageNeverHolds) {
  SendKey(frame, Qt::Key_Down, "");
  ReleaseKey(frame, Qt::Key_Down);
  RunLoop();
  EXPECT_EQ(view->CaretLine(), 1);
  QImage picture = Picture();
  // The picture file goes to this directory, or to the current one when the variable is not set.
  const char* dir = std::getenv("VEXA_BIN_DIR");
  std::string path = std::string(dir ? dir : ".") + "/platform_qt_sample.png";
  EXPECT_TRUE(qt::SaveWindowPicture(view->Frame(), path.c_str()));
  for (int row = 0; row < 12; ++row)
    EXPECT_TRUE(RowShows(picture, row, sample::SampleView::LineColor(row), 0, 8)) << row;
  // The caret (2 pixels wide at column 0 of row 1) inverts white to black on screen...
  int y = 1 + view->LineHeight() + view->LineHeight() / 2;
  // The caret blinks, so black is expected only while it is in its visible phase.
  if (platform->Presenter().CaretBlinkOn()) {
    EXPECT_EQ(QColor(picture.pixel(1, y)), QColor(0, 0, 0));
  }
  // ...while the window's own image keeps the background there.
  HDC dc = GetDC(view->Text());
  // The same spot in client coordinates: the picture's x of 1 becomes 0 and y loses its leading 1,
  // because the border is not part of the client.
  EXPECT_EQ(GetPixel(dc, 0, view->LineHeight() + view->LineHeight() / 2), RGB(255, 255, 255));
  ReleaseDC(view->Text(), dc);
}

int g_ticks = 0;
void CountTick(HWND, UINT, UINT_PTR, DWORD) { ++g_ticks; }

TEST_F(PresenterTest, MessageBoxAnswersTheButtonPressedWhileTheProgramsTimersRun) {
  g_ticks = 0;
  // Without a window the system chooses the timer's id, so the returned value is what KillTimer
  // needs later.
  UINT_PTR timer = SetTimer(nullptr, 0, 5, &CountTick);
  // MessageBox does not return until it is answered, so the click must come from a timer that
  // fires inside its loop. The 60 ms also leave the 5 ms timer time to tick.
  QTimer::singleShot(60, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), QString("Vexa"));
    for (QAbstractButton* b : box->buttons())
      if (b->text() == "&No") b->click();
  });
  EXPECT_EQ(MessageBox(view->Frame(), "Save changes?", "Vexa", MB_YESNOCANCEL | MB_ICONQUESTION),
            IDNO);
  KillTimer(nullptr, timer);
  // The test runs no loop of its own after SetTimer, so these ticks can only have been delivered
  // while the box was open.
  EXPECT_GT(g_ticks, 0);
  EXPECT_EQ(GetFocus(), view->Text());
}

// A timer callback receives no user data, so the window to destroy is passed through this global.
HWND g_doomed = nullptr;
void DestroyDoomed(HWND, UINT, UINT_PTR id, DWORD) {
  // The timer is stopped first, so the callback does not come round again for a window that is
  // already gone.
  KillTimer(nullptr, id);
  DestroyWindow(g_doomed);
}

TEST_F(PresenterTest, MessageBoxWhoseOwnerIsDestroyedGoesWithIt) {
  g_doomed = view->Frame();
  SetTimer(nullptr, 0, 5, &DestroyDoomed);
  // No button is pressed here; the call returns IDCANCEL because its owner has disappeared.
  EXPECT_EQ(MessageBox(view->Frame(), "Save changes?", "Vexa", MB_YESNOCANCEL), IDCANCEL);
  EXPECT_FALSE(IsWindow(g_doomed));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(PresenterTest, FontDialogFillsTheLogicalFontAndPointSize) {
  // A delay of zero fires on the next turn of an event loop, which is the dialog's own once
  // ChooseFont has opened it.
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->accept();
  });
  LOGFONTA lf;
  lf.lfHeight = 16;
  std::strcpy(lf.lfFaceName, "Courier");
  CHOOSEFONTA choice;
  choice.hwndOwner = view->Frame();
  choice.lpLogFont = &lf;
  choice.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_FIXEDPITCHONLY;
  ASSERT_TRUE(ChooseFont(&choice));
  EXPECT_GT(choice.iPointSize, 0);
  // The height goes in as 16, a cell height, and comes back negative, which by the LOGFONT
  // convention means a character height.
  EXPECT_LT(lf.lfHeight, 0);
  EXPECT_NE(lf.lfFaceName[0], '\0');
  // The low two bits hold the pitch; the bits above them are the font family.
  EXPECT_EQ(lf.lfPitchAndFamily & 0x03, FIXED_PITCH);
}

TEST_F(PresenterTest, CourierComesOutFixedPitchAndHelvProportional) {
  HDC dc = CreateCompatibleDC(nullptr);
  struct Case {
    const char* face;
    bool fixed;
  } cases[] = {{"Courier", true}, {"Helv", false}};
  for (const Case& c : cases) {
    LOGFONTA lf;
    // Negative asks for a character height of 16 pixels. The cell height checked below includes
    // internal leading, so it may be larger but not smaller.
    lf.lfHeight = -16;
    std::strcpy(lf.lfFaceName, c.face);
    HFONT font = CreateFontIndirectA(&lf);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICA tm;
    ASSERT_TRUE(GetTextMetricsA(dc, &tm));
    SIZE narrow, wide;
    GetTextExtentPoint32A(dc, "iiii", 4, &narrow);
    GetTextExtentPoint32A(dc, "WWWW", 4, &wide);
    // In a fixed-pitch font four narrow letters are exactly as wide as four wide ones; in a
    // proportional one they are not.
    EXPECT_EQ(narrow.cx == wide.cx, c.fixed) << c.face;
    EXPECT_EQ((tm.tmPitchAndFamily & TMPF_FIXED_PITCH) == 0, c.fixed)
        << c.face;  // set: variable pitch
    EXPECT_GE(tm.tmHeight, 16) << c.face;
    // The old font is selected back first, because a font must not be deleted while a device
    // context still uses it.
    SelectObject(dc, old);
    DeleteObject(font);
  }
  DeleteDC(dc);
}

TEST_F(PresenterTest, ClosingThroughQtAsksTheProgram) {
  // Qt's close reaches the program as a request, which it answers once the loop runs.
  frame->close();
  RunLoop(1);
  EXPECT_FALSE(IsWindow(view->Frame()));  // the default answer destroys it
  EXPECT_EQ(platform->Presenter().WidgetOf(view->Frame()), nullptr);
}

TEST_F(PresenterTest, MouseClicksArriveInClientCoordinatesAndDoubleClicksForTheClass) {
  std::vector<UINT> seen;
  // Listen in on the text window through a subclassing procedure.
  static std::vector<UINT>* sink = nullptr;
  // Static like sink, because a lambda can only become a plain WNDPROC when it captures nothing.
  static WNDPROC previous = nullptr;
  sink = &seen;
  // Saved before the procedure is replaced, since the new one forwards each message through it
  // from its first call on.
  previous = reinterpret_cast<WNDPROC>(GetWindowLongA(view->Text(), GWL_WNDPROC));
  SetWindowLongA(view->Text(), GWL_WNDPROC,
                 reinterpret_cast<LONG_PTR>(+[](HWND h, UINT m, WPARAM w, LPARAM l) {
                   // A plain press records three values: message, position and key flags. A double
                   // click records just its message, which makes the four entries checked below.
                   if (m == WM_LBUTTONDOWN || m == WM_LBUTTONDBLCLK) sink->push_back(m);
                   if (m == WM_LBUTTONDOWN) sink->push_back(static_cast<UINT>(l));
                   if (m == WM_LBUTTONDOWN) sink->push_back(static_cast<UINT>(w));
                   return CallWindowProcA(previous, h, m, w, l);
                 }));
  QPoint at(21, 11);
  QPointF global = text->mapToGlobal(QPointF(at));
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton,
                    Qt::ControlModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton,
                      {});
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(at), global, Qt::LeftButton, Qt::LeftButton,
                  {});
  // Press, release, double click, release is the order in which Qt reports a double click; the
  // second press arrives only as the double click event.
  QApplication::sendEvent(text, &press);
  QApplication::sendEvent(text, &release);
  QApplication::sendEvent(text, &dbl);
  QApplication::sendEvent(text, &release);
  RunLoop();
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0], WM_LBUTTONDOWN);
  // The widget point (21, 11) less the border pixel on each axis gives (20, 10) in the client.
  EXPECT_EQ(seen[1], static_cast<UINT>(MAKELPARAM(20, 10)));       // inside the border
  EXPECT_EQ(seen[2], static_cast<UINT>(MK_LBUTTON | MK_CONTROL));  // Ctrl held from before
  EXPECT_EQ(seen[3], WM_LBUTTONDBLCLK);
}

}  // namespace
