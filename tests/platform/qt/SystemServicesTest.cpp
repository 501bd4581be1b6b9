// The system clipboard over QClipboard (within this process, and between two instances on a
// display of their own) and files dropped on a window.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFileDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/help/HelpViewer.h"
#include "platform/help/HelpWindow.h"
#include "platform/help/WinHelp.h"
#include "platform/qt/CommonDialogRun.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/WindowPicture.h"
#include "platform/qt/WindowWidget.h"
#include "platform/win/Gui.h"
#include "platform/win/backend/BackendCalls.h"
#include "platform/win/clipboard/Clipboard.h"
#include "platform/win/commdlg/CommonDialogs.h"
#include "platform/win/controls/Controls.h"
#include "platform/win/cursor/Cursor.h"
#include "platform/win/drop/DropFiles.h"
#include "platform/win/gdi/DeviceContext.h"
#include "platform/win/gdi/Drawing.h"
#include "platform/win/gdi/GdiObjects.h"
#include "platform/win/gdi/Text.h"
#include "platform/win/input/Mouse.h"
#include "platform/win/input/VirtualKeys.h"
#include "platform/win/message/Hook.h"
#include "platform/win/message/MessageQueue.h"
#include "platform/win/message/Timer.h"
#include "platform/win/print/PrinterBackend.h"
#include "platform/win/print/Printing.h"
#include "platform/win/window/Geometry.h"
#include "tests/platform/qt/SampleView.h"
#include "tests/support/PdfText.h"
#include "tests/support/ScratchDirectory.h"

using namespace win;

namespace {

std::string ClipboardBytes(UINT format) {
  OpenClipboard(nullptr);
  HGLOBAL memory = GetClipboardData(format);
  auto* bytes = static_cast<const char*>(GlobalLock(memory));
  std::string text = bytes ? std::string(bytes, strnlen(bytes, GlobalSize(memory))) : "";
  CloseClipboard();
  return text;
}

void Put(UINT format, const std::string& bytes) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size() + 1);
  std::memcpy(GlobalLock(memory), bytes.c_str(), bytes.size() + 1);
  SetClipboardData(format, memory);
}

class SystemServicesTest : public testing::Test {
 protected:
  void SetUp() override { platform = std::make_unique<qt::QtPlatform>(); }
  void TearDown() override { platform.reset(); }
  std::unique_ptr<qt::QtPlatform> platform;
};

TEST_F(SystemServicesTest, ClipboardTextLeavesAsUtf8AndAnotherProgramsChangeIsSeen) {
  UINT privateFormat = RegisterClipboardFormatA("VexaPrivate");
  OpenClipboard(nullptr);
  EmptyClipboard();
  Put(CF_TEXT, "caf\xE9 \x80\r\nnext");
  Put(privateFormat, "column");
  CloseClipboard();
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  EXPECT_EQ(data->text(), QString::fromUtf8("caf\u00E9 \u20AC\nnext"));
  EXPECT_EQ(data->data("application/x-vexa-vexaprivate"), QByteArray("column", 7));

  QGuiApplication::clipboard()->setText(QString::fromUtf8("\u20AC1\nx\u2713"));
  EXPECT_EQ(ClipboardBytes(CF_TEXT),
            "\x80"
            "1\r\nx?");
  OpenClipboard(nullptr);
  EXPECT_EQ(GetClipboardData(privateFormat), nullptr);  // the other program's has none
  CloseClipboard();
}

// Runs argv with the environment given; its stdout comes back through *out (a pipe) when asked,
// its stdin is a pipe left open (closing *in ends a copier).
pid_t Spawn(std::vector<std::string> args, const std::vector<std::string>& env, int* out, int* in) {
  int o[2], i[2];
  if (::pipe2(o, O_CLOEXEC) != 0 || ::pipe2(i, O_CLOEXEC) != 0) return -1;
  pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(i[0], 0);
    ::dup2(o[1], 1);
    for (const std::string& e : env) ::putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(o[1]);
  ::close(i[0]);
  *out = o[0];
  *in = i[1];
  return pid;
}

std::string ReadAll(int fd) {
  std::string text;
  char buffer[256];
  ssize_t got;
  while ((got = ::read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, got);
  return text;
}

std::string ReadLine(int fd) {
  std::string line;
  char c;
  while (::read(fd, &c, 1) == 1 && c != '\n') line += c;
  return line;
}

TEST_F(SystemServicesTest, CopyInOneInstancePasteInAnotherKeepsThePrivateFormat) {
  if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "no Xvfb";
  int displayOut, displayIn;
  pid_t server =
      Spawn({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "320x200x24"}, {},
            &displayOut, &displayIn);
  std::string display = ":" + ReadLine(displayOut);
  ASSERT_GT(display.size(), 1u);
  std::string peer = std::string(std::getenv("VEXA_BIN_DIR") ? std::getenv("VEXA_BIN_DIR") : ".") +
                     "/platform_qt_clipboard_peer";
  std::vector<std::string> env = {"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb"};

  int copyOut, copyIn;
  pid_t copier = Spawn({peer, "copy", "first\r\nsecond \xE9",
                        "\x02"
                        "3 4"},
                       env, &copyOut, &copyIn);
  EXPECT_EQ(ReadLine(copyOut), "ready");
  int pasteOut, pasteIn;
  pid_t paster = Spawn({peer, "paste"}, env, &pasteOut, &pasteIn);
  EXPECT_EQ(ReadAll(pasteOut),
            "first\r\nsecond \xE9\n--\n\x02"
            "3 4");
  int status = 0;
  ::waitpid(paster, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);

  ::close(copyIn);
  ::waitpid(copier, &status, 0);
  ::kill(server, SIGTERM);
  ::waitpid(server, &status, 0);
  for (int fd : {displayOut, displayIn, copyOut, pasteOut, pasteIn}) ::close(fd);
}

TEST_F(SystemServicesTest, FilesDroppedOnAWindowArriveAsDropFiles) {
  sample::SampleView view(6, 20, 10);
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  DragAcceptFiles(view.Frame(), TRUE);
  QWidget* text = platform->Presenter().WidgetOf(view.Text());
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(platform->Presenter().WidgetOf(view.Frame())->acceptDrops());

  QMimeData data;
  data.setUrls({QUrl::fromLocalFile("/tmp/a b.c"), QUrl("https://example.org/x.h"),
                QUrl::fromLocalFile("/tmp/second.h")});
  QDropEvent drop(QPointF(7, 9), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  // Straight to the widget (a drop from the window system comes through Qt's drag manager);
  // the text window does not accept files: its frame does.
  static_cast<QObject*>(text)->event(&drop);

  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_DROPFILES, WM_DROPFILES, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, view.Frame());
  auto hdrop = HandleFromValue<HDROP>(msg.wParam);
  EXPECT_EQ(DragQueryFileA(hdrop, 0xFFFFFFFF, nullptr, 0), 2u);  // local files only
  char name[8];
  EXPECT_EQ(DragQueryFileA(hdrop, 0, nullptr, 0), 10u);
  EXPECT_EQ(DragQueryFileA(hdrop, 0, name, sizeof name), 7u);
  EXPECT_STREQ(name, "/tmp/a ");
  char second[64];
  DragQueryFileA(hdrop, 1, second, sizeof second);
  EXPECT_STREQ(second, "/tmp/second.h");
  POINT at{};
  POINT expected{7 - 1, 9 - 1};  // inside the text window's border
  ClientToScreen(view.Text(), &expected);
  ScreenToClient(view.Frame(), &expected);
  EXPECT_TRUE(DragQueryPoint(hdrop, &at));
  EXPECT_EQ(at.x, expected.x);
  EXPECT_EQ(at.y, expected.y);
  DragFinish(hdrop);
  EXPECT_EQ(DragQueryFileA(hdrop, 0xFFFFFFFF, nullptr, 0), 0u);
}

// The left edge, in points, of the first word of the page that equals word (pdftotext -bbox).
double WordLeft(const std::string& pdf, int page, const std::string& word, double* top) {
  std::string xml = CommandOutput("pdftotext -bbox -f " + std::to_string(page) + " -l " +
                                  std::to_string(page) + " '" + pdf + "' -");
  std::size_t at = xml.find(">" + word + "</word>");
  if (at == std::string::npos) return -1;
  std::size_t open = xml.rfind("<word", at);
  double xMin = -1, yMin = -1, xMax, yMax;
  std::sscanf(xml.c_str() + open, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"",
              &xMin, &yMin, &xMax, &yMax);
  *top = yMin;
  return xMin;
}

TEST_F(SystemServicesTest, TwoPageDocumentPrintedToPdfHasTheTextWhereItWasDrawn) {
  if (!HavePoppler()) GTEST_SKIP() << "no poppler";
  ScratchDirectory folder;
  std::string pdf = folder.Path() + "/two pages.pdf";
  HDC hdc = CreateDCA(nullptr, kPdfPrinterName, pdf.c_str(), nullptr);
  ASSERT_NE(hdc, nullptr);
  const int dpi = GetDeviceCaps(hdc, LOGPIXELSY);
  POINT offset{};
  Escape(hdc, GETPRINTINGOFFSET, 0, nullptr, &offset);
  LOGFONTA font{};
  font.lfHeight = -12 * dpi / 72;
  std::strcpy(font.lfFaceName, "Courier");
  HGDIOBJ old = SelectObject(hdc, CreateFontIndirectA(&font));
  const char title[] = "two pages";
  ASSERT_GT(Escape(hdc, STARTDOC, sizeof title, title, nullptr), 0);
  TextOutA(hdc, 150, 300, "Alpha page", 10);
  MoveToEx(hdc, 0, 600, nullptr);
  LineTo(hdc, 600, 600);
  ASSERT_GT(Escape(hdc, NEWFRAME, 0, nullptr, nullptr), 0);
  TextOutA(hdc, 450, 900, "Omega caf\xE9", 10);
  ASSERT_GT(Escape(hdc, NEWFRAME, 0, nullptr, nullptr), 0);
  ASSERT_GT(Escape(hdc, ENDDOC, 0, nullptr, nullptr), 0);
  DeleteObject(SelectObject(hdc, old));
  DeleteDC(hdc);

  EXPECT_NE(CommandOutput("pdfinfo '" + pdf + "'").find("Pages:           2"), std::string::npos);
  EXPECT_EQ(CommandOutput("pdftotext -f 1 -l 1 '" + pdf + "' -").find("Omega"), std::string::npos);
  EXPECT_NE(CommandOutput("pdftotext -f 2 -l 2 '" + pdf + "' -").find("Omega caf\u00E9"),
            std::string::npos);
  auto points = [&](int device, int margin) { return (device + margin) * 72.0 / dpi; };
  double top = 0;
  EXPECT_NEAR(WordLeft(pdf, 1, "Alpha", &top), points(150, offset.x), 2.0);
  EXPECT_NEAR(top, points(300, offset.y), 4.0);
  EXPECT_NEAR(WordLeft(pdf, 2, "Omega", &top), points(450, offset.x), 2.0);
  EXPECT_NEAR(top, points(900, offset.y), 4.0);

  // The line is on page 1, at its place (rendered at the device's own resolution).
  std::string png = folder.Path() + "/page";
  CommandOutput("pdftoppm -f 1 -l 1 -r " + std::to_string(dpi) + " -png '" + pdf + "' '" + png +
                "'");
  QImage page(QString::fromStdString(png + "-1.png"));
  ASSERT_FALSE(page.isNull());
  EXPECT_LT(qGray(page.pixel(offset.x + 300, offset.y + 600)), 128);
  EXPECT_GT(qGray(page.pixel(offset.x + 300, offset.y + 620)), 200);
}

std::string TextOf(HWND hwnd) {
  char text[256] = "";
  GetWindowTextA(hwnd, text, sizeof text);
  return text;
}

std::string SelectedKeyword(HWND list) {
  LRESULT at = SendMessageA(list, LB_GETCURSEL, 0, 0);
  char text[256] = "";
  if (at >= 0)
    SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(text));
  return text;
}

void Pump() {
  for (int round = 0; round < 5; ++round) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    QApplication::processEvents();
  }
}

// Whether the picture shows a pixel of that colour inside the window's rectangle.
bool Shows(const QImage& picture, const QRect& area, QColor colour) {
  for (int y = area.top(); y <= area.bottom() && y < picture.height(); ++y)
    for (int x = area.left(); x <= area.right() && x < picture.width(); ++x)
      if (QColor(picture.pixel(x, y)) == colour) return true;
  return false;
}

TEST_F(SystemServicesTest, HelpViewerShowsATopicByContextAndFindsAKeywordByPrefix) {
  ASSERT_TRUE(WinHelpA(nullptr, VEXA_SAMPLE_HELP, HELP_CONTEXT, 53250));
  help::HelpWindow& help = help::HelpWindow::Get();
  ASSERT_TRUE(IsWindowVisible(help.Window()));
  EXPECT_EQ(TextOf(help.Window()), "Vexa Sample Help");
  EXPECT_FALSE(IsWindowVisible(help.IndexList()));

  ASSERT_TRUE(
      WinHelpA(nullptr, VEXA_SAMPLE_HELP, HELP_PARTIALKEY, reinterpret_cast<UINT_PTR>("prin")));
  Pump();
  EXPECT_TRUE(IsWindowVisible(help.IndexList()));
  EXPECT_EQ(TextOf(help.SearchBox()), "prin");
  EXPECT_EQ(SelectedKeyword(help.IndexList()), "print");
  // Typing more letters moves the selection; a double click shows the keyword's topic.
  SetFocus(help.SearchBox());
  SendMessageA(help.SearchBox(), EM_SETSEL, 4, 4);
  SendMessageA(help.SearchBox(), WM_CHAR, 't', 1);
  SendMessageA(help.SearchBox(), WM_CHAR, 'e', 1);
  EXPECT_EQ(SelectedKeyword(help.IndexList()), "printer setup");
  SendMessageA(help.Window(), WM_COMMAND, MAKEWPARAM(help::HelpWindow::kKeywords, LBN_DBLCLK),
               static_cast<LPARAM>(HandleValue(help.IndexList())));
  EXPECT_EQ(help::HelpViewer::Get().Book().topics[help::HelpViewer::Get().CurrentTopic()].name,
            "printing");
  // Back to the topic with a link, the link followed by a click on it.
  ASSERT_TRUE(WinHelpA(nullptr, VEXA_SAMPLE_HELP, HELP_CONTEXT, 53249));
  SendMessageA(help.SearchBox(), WM_CHAR, VK_BACK, 1);
  SendMessageA(help.SearchBox(), WM_CHAR, VK_BACK, 1);
  EXPECT_EQ(SelectedKeyword(help.IndexList()), "print");
  Pump();
  QImage picture = qt::GrabWindow(help.Window());
  RECT pane;
  GetWindowRect(help.TopicPane(), &pane);
  RECT frame;
  GetWindowRect(help.Window(), &frame);
  QRect area(pane.left - frame.left, pane.top - frame.top, pane.right - pane.left,
             pane.bottom - pane.top);
  EXPECT_TRUE(Shows(picture, area, QColor(0, 112, 0)));  // the link
  std::string bin = std::getenv("VEXA_BIN_DIR") ? std::getenv("VEXA_BIN_DIR") : ".";
  EXPECT_TRUE(picture.save(QString::fromStdString(bin + "/platform_qt_help_viewer.png")));

  WinHelpA(nullptr, VEXA_SAMPLE_HELP, HELP_QUIT, 0);
  EXPECT_FALSE(IsWindow(help.Window()));
}

int g_helpKeys = 0;
LRESULT CountHelpKeys(int code, WPARAM, LPARAM lParam) {
  auto* msg = reinterpret_cast<MSG*>(lParam);
  if (code == MSGF_DIALOGBOX && msg->message == WM_KEYDOWN && msg->wParam == VK_F1) ++g_helpKeys;
  return 1;
}

TEST_F(SystemServicesTest, FileDialogIsQtsOwnWithCaseBlindPatternsAndHelpKey) {
  EXPECT_EQ(qt::CaseBlindPatterns("*.c;*.BND;a1?"), "*.[cC] *.[bB][nN][dD] [aA]1?");
  ScratchDirectory folder;
  std::FILE* f = std::fopen((folder.Path() + "/MYKEYS.BND").c_str(), "w");
  std::fclose(f);
  HHOOK hook = SetWindowsHookExA(WH_MSGFILTER, &CountHelpKeys, nullptr, 0);
  g_helpKeys = 0;
  QString seenFilter;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    seenFilter = dialog->selectedNameFilter();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(dialog, &f1);
    dialog->selectFile(QString::fromStdString(folder.Path() + "/MYKEYS.BND"));
    QMetaObject::invokeMethod(dialog, "accept");
  });
  char buffer[512] = "";
  OPENFILENAMEA ofn;
  ofn.lpstrFile = buffer;
  ofn.nMaxFile = sizeof buffer;
  ofn.lpstrFilter = "Key Files (*.bnd)\0*.bnd\0";
  std::string dir = folder.Path();
  ofn.lpstrInitialDir = dir.c_str();
  ofn.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
  ASSERT_TRUE(GetOpenFileNameA(&ofn));
  EXPECT_EQ(std::string(buffer), folder.Path() + "/MYKEYS.BND");
  EXPECT_EQ(seenFilter, "Key Files (*.bnd) (*.[bB][nN][dD])");
  EXPECT_EQ(g_helpKeys, 1);
  UnhookWindowsHookEx(hook);
}

class Counter : public QObject {
 public:
  int seen = 0;
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) ++seen;
    return QObject::event(e);
  }
};

TEST_F(SystemServicesTest, EscPolledInALoopThatDoesNotPumpIsSeenWithoutDispatching) {
  sample::SampleView view(6, 20, 10);
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  QWidget* frame = platform->Presenter().WidgetOf(view.Frame());
  Counter other;
  // The long operation shows the wait cursor over the frame at once, with nothing pumped.
  SetCapture(view.Frame());
  HCURSOR before = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  EXPECT_EQ(frame->cursor().shape(), Qt::WaitCursor);
  EXPECT_FALSE(GetAsyncKeyState(VK_ESCAPE) & 0x8000);
  // Pressed while the program is busy: the events wait in Qt's queue.
  QCoreApplication::postEvent(frame, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, {}));
  QCoreApplication::postEvent(&other, new QEvent(QEvent::User));
  bool seen = false;
  for (int pass = 0; pass < 100 && !seen; ++pass) seen = GetAsyncKeyState(VK_ESCAPE) & 0x8000;
  EXPECT_TRUE(seen);
  EXPECT_EQ(other.seen, 0);  // everything else waits for the next pump
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE));
  EXPECT_EQ(msg.wParam, static_cast<WPARAM>(VK_ESCAPE));  // queued, not dispatched
  SetCursor(before);
  ReleaseCapture();
  QCoreApplication::processEvents();
  EXPECT_EQ(other.seen, 1);
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

TEST_F(SystemServicesTest, ABroadcastFromAnotherProcessWakesTheWaitingLoop) {
  sample::SampleView view(6, 20, 10);
  // A name of this test's own: test processes share one private folder, and the editor's
  // end-to-end runs broadcast the real hand-over message meanwhile.
  const std::string name = "VexaTestWake" + std::to_string(::getpid());
  UINT id = RegisterWindowMessageA(name.c_str());
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  pid_t sender = ::fork();
  if (sender == 0) {
    ::usleep(200 * 1000);  // the parent is waiting in Qt's loop by then
    PostMessageA(HWND_BROADCAST, RegisterWindowMessageA(name.c_str()), 5, 0);
    ::_exit(0);
  }
  UINT_PTR guard = SetTimer(view.Frame(), 77, 5000, nullptr);  // ends the wait if nothing wakes it
  ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, id);
  EXPECT_EQ(msg.wParam, 5u);
  KillTimer(view.Frame(), guard);
  int status = 0;
  ::waitpid(sender, &status, 0);
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

}  // namespace
