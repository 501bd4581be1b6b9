// The editor's edit pane on the Qt presenter, offscreen: what it paints, what a keystroke
// invalidates, scrolling, drag marking and the double click.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "editor/document/doctypes/ProfilePath.h"
#include "editor/document/doctypes/SyntaxPalette.h"
#include "editor/document/syntax/SyntaxTokenizer.h"
#include "editor/view/keymaps/CommandIds.h"
#include "editor/view/window/DocumentWindow.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/WindowPicture.h"
#include "platform/qt/WindowWidget.h"
#include "platform/win/Gui.h"
#include "platform/win/input/InputEvents.h"
#include "tests/editor/view/FakeHost.h"
#include "tests/editor/view/ViewFixture.h"
#include "tests/platform/qt/ProgramLoop.h"

using namespace win;

namespace {

// The QApplication is the one PresenterTest.cpp's environment makes for the whole binary.

using qttest::RunLoop;

void RunFor(int ms) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < end) {
    RunLoop(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

const char* kSource =
    "/* a comment\n"
    "   still comment */ int x = 42;\n"
    "int main(void) {\n"
    "\treturn \"text\";\n"
    "}\n"
    "\x01\n";

class EditPaneGuiTest : public ViewFixture {
 protected:
  void SetUp() override {
    platform = std::make_unique<qt::QtPlatform>();
    ViewFixture::SetUp();
    // A C document type with the built-in keywords.
    DocumentType c(true);
    c.SetExtension("c");
    ASSERT_TRUE(c.Save(ProfilePath("c").c_str()));
    host = std::make_unique<FakeHost>();
    host->Frame()->Move(0, 0, 900, 600);
    host->Frame()->Show();
    window = new DocumentWindow(host.get());
    window->Move(0, 0, 700, 420);
    pane = window->Pane();
    commands = std::make_unique<FakeCommands>(pane);
    pane->SetCommands(commands.get());
    RunLoop();
  }
  void TearDown() override {
    pane->SetCommands(nullptr);
    delete window;
    host.reset();
    RunLoop(1);
    ViewFixture::TearDown();
    platform.reset();
  }
  void Open(const std::string& text, const char* name = "main.c") {
    std::string path = temp_.File(name);
    std::ofstream(path, std::ios::binary) << text;
    ASSERT_EQ(window->OpenFile(path.c_str()), 1);
    window->Send(WM_MDIACTIVATE, 0, reinterpret_cast<LPARAM>(window->Handle()));
    pane->Activate(1);
    pane->Refresh(1);
    RunLoop();
  }
  QColor Slot(int slot) {
    const PALETTEENTRY& e = SyntaxPalette::Entry(host->DocumentTypes()->ColorOfSlot(slot));
    return QColor(e.peRed, e.peGreen, e.peBlue);
  }
  QRect Cell(int column, int row) {
    PaneScroller& s = pane->GetScroller();
    return QRect(s.marginX + (column - s.positionX) * s.unitWidth, row * s.unitHeight, s.unitWidth,
                 s.unitHeight);
  }
  int Count(const QImage& picture, QRect cell, QColor colour) {
    int n = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
      for (int x = cell.left(); x <= cell.right(); ++x)
        if (QColor(picture.pixel(x, y)) == colour) ++n;
    return n;
  }
  // Glyphs are smoothed: a cell shows a colour when some pixel is that colour blended over
  // the background by at least half.
  bool Shows(const QImage& p, int column, int row, int slot, int backgroundSlot = 0) {
    QColor fg = Slot(slot), bg = Slot(backgroundSlot);
    double d[3] = {double(fg.red() - bg.red()), double(fg.green() - bg.green()),
                   double(fg.blue() - bg.blue())};
    double norm = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    QRect cell = Cell(column, row);
    for (int y = cell.top(); y <= cell.bottom(); ++y)
      for (int x = cell.left(); x <= cell.right(); ++x) {
        QColor c(p.pixel(x, y));
        double v[3] = {double(c.red() - bg.red()), double(c.green() - bg.green()),
                       double(c.blue() - bg.blue())};
        double a = (v[0] * d[0] + v[1] * d[1] + v[2] * d[2]) / norm;
        double error =
            std::abs(v[0] - a * d[0]) + std::abs(v[1] - a * d[1]) + std::abs(v[2] - a * d[2]);
        if (a >= 0.5 && error < 40) return true;
      }
    return false;
  }
  bool Filled(const QImage& p, int column, int row, int slot) {
    QRect c = Cell(column, row);
    return Count(p, c, Slot(slot)) == c.width() * c.height();
  }
  QImage Picture() { return qt::GrabWindow(pane->Handle()); }
  POINT Screen(int x, int y) {
    POINT p{x, y};
    ClientToScreen(pane->Handle(), &p);
    return p;
  }

  std::unique_ptr<qt::QtPlatform> platform;
  std::unique_ptr<FakeHost> host;
  DocumentWindow* window = nullptr;
  EditPane* pane = nullptr;
  std::unique_ptr<FakeCommands> commands;
};

TEST_F(EditPaneGuiTest, ACFileInSyntaxAndMarkColours) {
  Open(kSource);
  TextDocument* document = pane->Document();
  document->SetMarkType(2);  // a stream mark from column 4 of line 2 to column 2 of line 3
  document->BeginMarkAt({4, 2});
  document->EndMarkAt({2, 3});
  pane->Invalidate(false);
  RunLoop();
  QImage p = Picture();
  ASSERT_FALSE(p.isNull());
  EXPECT_TRUE(Shows(p, 7, 0, 1));     // "comment" in the comment colour
  EXPECT_TRUE(Shows(p, 5, 1, 1));     // still inside the comment on the next line
  EXPECT_TRUE(Shows(p, 21, 1, 3));    // "int" after the comment's end: a keyword
  EXPECT_TRUE(Shows(p, 28, 1, 6));    // "42": a number
  EXPECT_TRUE(Filled(p, 40, 1, 0));   // blank fill right of the text
  EXPECT_FALSE(Shows(p, 2, 2, 4));    // before the mark's start on its first line
  EXPECT_TRUE(Shows(p, 5, 2, 4));     // the mark's background ...
  EXPECT_TRUE(Shows(p, 5, 2, 5, 4));  // ... and its text colour on it
  EXPECT_TRUE(Filled(p, 60, 2, 4));   // the first line's mark reaches the right edge
  EXPECT_TRUE(Filled(p, 1, 3, 4));    // the tab's blanks on the last line are marked
  EXPECT_TRUE(Filled(p, 2, 3, 0));    // the mark ends before column 2
  EXPECT_TRUE(Shows(p, 3, 3, 3));     // "return" after the tab, at column 3
  EXPECT_TRUE(Shows(p, 11, 3, 8));    // "text" in the string colour
  EXPECT_FALSE(Filled(p, 0, 5, 0));   // a control character shows a visible glyph
  EXPECT_TRUE(Filled(p, 0, 12, 0));   // past the end: blank lines
  const char* dir = std::getenv("VEXA_BIN_DIR");
  std::string path = std::string(dir ? dir : ".") + "/view_edit_pane.png";
  EXPECT_TRUE(qt::SaveWindowPicture(window->Handle(), path.c_str()));
}

TEST_F(EditPaneGuiTest, TypingOneCharacterInvalidatesOnlyTheCursorLine) {
  Open(kSource);
  pane->MoveCursorToCell(4, 2);
  pane->Refresh(1);
  RunLoop();
  RECT none{};
  EXPECT_FALSE(GetUpdateRect(pane->Handle(), &none, FALSE));
  pane->Send(WM_CHAR, 'z', 1);
  RECT r{};
  ASSERT_TRUE(GetUpdateRect(pane->Handle(), &r, FALSE));
  PaneScroller& s = pane->GetScroller();
  EXPECT_EQ(r.top, 2 * s.unitHeight);
  EXPECT_EQ(r.bottom, 3 * s.unitHeight);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(std::string(pane->Document()->LineAt(2).Text()), "int zmain(void) {");
  RunLoop();
  EXPECT_TRUE(Shows(Picture(), 4, 2, 2));  // the new text is painted
}

TEST_F(EditPaneGuiTest, ScrollingKeepsCaretAndTextInStep) {
  // Line i holds i % 10 blanks and a keyword, so each row tells which line it shows.
  std::string text;
  for (int i = 0; i < 1000; ++i) text += std::string(i % 10, ' ') + "int\n";
  Open(text);
  PaneScroller& s = pane->GetScroller();
  pane->SetFocus();
  auto check = [&](const char* what) {
    QImage p = Picture();
    for (int row = 0; row < 3; ++row)
      EXPECT_TRUE(Shows(p, (s.positionY + row) % 10, row, 3)) << what << " row " << row;
    TextPosition cursor = pane->Document()->CursorPosition();
    EXPECT_GE(cursor.line, s.firstLine) << what;
    EXPECT_LE(cursor.line, s.lastLine) << what;
    POINT caret = pane->GetCaret()->Position();
    EXPECT_EQ(caret.y, (cursor.line - s.positionY) * s.unitHeight) << what;
  };
  pane->Send(WM_VSCROLL, SB_LINEDOWN, 0);
  RunLoop();
  EXPECT_EQ(s.positionY, 1);
  check("line");
  pane->Send(WM_VSCROLL, SB_PAGEDOWN, 0);
  RunLoop();
  EXPECT_EQ(s.positionY, 1 + s.pageY);
  check("page");
  pane->Send(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 600), 0);
  RunLoop();
  EXPECT_EQ(s.positionY, 600);
  check("thumb");
}

TEST_F(EditPaneGuiTest, ADragFromInsideToBelowMarksAndScrolls) {
  std::string text;
  for (int i = 0; i < 300; ++i) text += "line of text\n";
  Open(text);
  PaneScroller& s = pane->GetScroller();
  RECT client{};
  GetClientRect(pane->Handle(), &client);
  QWidget* widget = platform->Presenter().WidgetOf(pane->Handle());
  ASSERT_NE(widget, nullptr);
  auto mouse = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
    RunLoop();
  };
  mouse(QEvent::MouseButtonPress, QPoint(20, 5), Qt::LeftButton);
  QPoint below(40, client.bottom + 12);
  mouse(QEvent::MouseMove, below, Qt::LeftButton);
  EXPECT_TRUE(pane->AutoScrolling());
  RunFor(400);  // the timer keeps scrolling while the button is held outside
  int scrolled = s.positionY;
  EXPECT_GE(scrolled, 4);
  mouse(QEvent::MouseButtonRelease, below, Qt::NoButton);
  EXPECT_FALSE(pane->AutoScrolling());
  RunFor(100);
  EXPECT_EQ(s.positionY, scrolled);  // released: no more steps
  TextDocument* document = pane->Document();
  EXPECT_TRUE(document->HasMark());
  int first = 0, last = 0;
  document->MarkedLines(first, last);
  EXPECT_EQ(first, 0);
  EXPECT_GT(last, s.lastLine - 2);
}

TEST_F(EditPaneGuiTest, ADoubleClickMarksAWordAndArrivesOnce) {
  Open(kSource);
  pane->MoveCursorToCell(0, 4);
  POINT at = Screen(pane->GetScroller().marginX + 5 * pane->GetScroller().unitWidth + 2,
                    2 * pane->GetScroller().unitHeight + 2);
  input::PostMouse(WM_LBUTTONDOWN, pane->Handle(), at, /*doubleClick=*/true);
  RunLoop();
  ASSERT_EQ(commands->commands.size(), 1u);
  EXPECT_EQ(commands->commands[0].second, cmd::MarkWordCurrent);
  // No press came with it: the cursor did not move to the clicked cell.
  EXPECT_EQ(pane->Document()->CursorLine(), 4);
  commands->runAnswer = 0;
  input::PostMouse(WM_LBUTTONDOWN, pane->Handle(), at, /*doubleClick=*/true);
  RunLoop();
  EXPECT_EQ(host->Status().Message(), "The cursor is not over a word.");
}

}  // namespace
