// The printer over a document window: pages into a PDF file (page count and the text of each
// page through pdftotext), the marked lines only, the abort dialog stopping a print, and the
// one line an output window prints.
#include "editor/shell/print/PrinterControl.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "editor/document/text/TextDocument.h"
#include "editor/shell/print/PrintAbortDialog.h"
#include "editor/view/pane/EditPane.h"
#include "editor/view/window/DocumentWindow.h"
#include "editor/view/window/WindowKinds.h"
#include "platform/qt/QtFontEngine.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtPrinter.h"
#include "platform/qt/WindowPicture.h"
#include "platform/win/Gui.h"
#include "platform/win/gdi/FontEngine.h"
#include "platform/win/print/PrinterBackend.h"
#include "platform/win/print/Printing.h"
#include "tests/editor/view/FakeHost.h"
#include "tests/editor/view/ViewFixture.h"
#include "tests/support/PdfText.h"

namespace {

// The QApplication is the one PresenterTest.cpp's environment makes for the whole binary.

class PrinterTest : public ViewFixture {
 protected:
  void SetUp() override {
    ViewFixture::SetUp();
    host = std::make_unique<FakeHost>();
    window = new DocumentWindow(host.get());
    printer = std::make_unique<PrinterControl>(host->Frame()->Handle(), nullptr);
  }
  void TearDown() override {
    printer.reset();
    win::SetPrinterBackend(nullptr);
    win::TheMemoryPrinterBackend().Documents().clear();
    if (window && win::IsWindow(window->Handle())) delete window;
    host.reset();
    ViewFixture::TearDown();
  }

  // A document of "line 1" ... "line n", line `at` replaced by `other` when one is given.
  TextDocument* Open(int lines, const std::string& other = "", int at = 1) {
    const std::string path = temp_.File("printed" + std::to_string(++opened) + ".txt");
    std::ofstream out(path);
    for (int i = 1; i <= lines; ++i)
      out << (i == at && !other.empty() ? other : "line " + std::to_string(i)) << "\n";
    out.close();
    if (opened > 1) {  // each document in a window of its own
      delete window;
      window = new DocumentWindow(host.get());
    }
    window->OpenFile(path.c_str());
    return window->Pane()->Document();
  }

  // The lines a page holds on the PDF printer, measured as the printer measures.
  static int LinesPerPage() {
    win::HDC dc = win::CreateDCA(nullptr, win::kPdfPrinterName, "/dev/null", nullptr);
    win::POINT offset{};
    win::Escape(dc, win::GETPRINTINGOFFSET, 0, nullptr, &offset);
    win::TEXTMETRICA metrics;
    win::GetTextMetricsA(dc, &metrics);
    const int height = win::GetDeviceCaps(dc, win::VERTRES) - 2 * offset.y;
    win::DeleteDC(dc);
    return height / (metrics.tmHeight + metrics.tmExternalLeading);
  }

  bool Print(bool selection, win::NullBackend::PrintAnswer answer) {
    win::TheNullBackend().QueuePrintAnswer(answer);
    auto job = std::make_unique<PrintJob>(window, window->FullPath());
    job->selection = selection ? 1 : 0;
    return printer->PrintDocument(std::move(job));
  }

  std::unique_ptr<FakeHost> host;
  DocumentWindow* window = nullptr;
  std::unique_ptr<PrinterControl> printer;
  int opened = 0;
};

// Printing into a PDF file: Qt's printer, and Qt's fonts so that the text is measured as it
// is drawn.
class PdfPrinterTest : public PrinterTest {
 protected:
  void SetUp() override {
    if (!HavePoppler()) GTEST_SKIP() << "no poppler";
    win::SetFontEngine(&fonts);
    win::SetPrinterBackend(&qtPrinter);
    PrinterTest::SetUp();
  }
  void TearDown() override {
    PrinterTest::TearDown();
    win::SetFontEngine(nullptr);
  }
  qt::QtFontEngine fonts;
  qt::QtPrinter qtPrinter;
};

TEST_F(PdfPrinterTest, ThreePageDocument) {
  const int perPage = LinesPerPage();
  ASSERT_GT(perPage, 10);
  Open(2 * perPage + 5);
  const std::string pdf = temp_.File("three.pdf");
  ASSERT_TRUE(Print(false, {win::kPdfPrinterName, pdf, false, false, 1, 1, 1}));
  EXPECT_EQ(PdfPageCount(pdf), 3);
  const std::string first = PdfPageText(pdf, 1);
  EXPECT_NE(first.find("line 1\n"), std::string::npos);
  EXPECT_NE(first.find("line " + std::to_string(perPage) + "\n"), std::string::npos);
  EXPECT_EQ(first.find("line " + std::to_string(perPage + 1) + "\n"), std::string::npos);
  const std::string second = PdfPageText(pdf, 2);
  EXPECT_NE(second.find("line " + std::to_string(perPage + 1) + "\n"), std::string::npos);
  const std::string third = PdfPageText(pdf, 3);
  EXPECT_NE(third.find("line " + std::to_string(2 * perPage + 5) + "\n"), std::string::npos);
  EXPECT_EQ(third.find("line " + std::to_string(2 * perPage) + "\n"), std::string::npos);
  EXPECT_EQ(printer->DeviceName(), win::kPdfPrinterName);
  EXPECT_TRUE(win::IsWindowEnabled(host->Frame()->Handle()));
  EXPECT_EQ(PrintAbortDialogWindow(), nullptr);
}

TEST_F(PdfPrinterTest, MarkedLinesOnly) {
  TextDocument* document = Open(40);
  document->MarkRange({0, 9}, {2, 11});  // lines 10 to 12
  const std::string pdf = temp_.File("block.pdf");
  ASSERT_TRUE(Print(true, {win::kPdfPrinterName, pdf, true, false, 1, 1, 1}));
  ASSERT_EQ(PdfPageCount(pdf), 1);
  const std::string text = PdfPageText(pdf, 1);
  EXPECT_NE(text.find("line 10\nline 11\nline 12\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("line 9\n"), std::string::npos);
  EXPECT_EQ(text.find("line 13"), std::string::npos);
  // The dialog was asked with the Selection choice.
  EXPECT_TRUE(win::TheNullBackend().PrintDialogs().back().selection);
}

// The memory printer's pages as the texts drawn on them.
std::vector<std::string> PageTexts(const win::PrintCanvas& page) {
  std::vector<std::string> texts;
  for (const win::TextRun& run : page.Runs()) texts.push_back(run.bytes);
  return texts;
}

TEST_F(PrinterTest, PagesAndRangesInTheMemoryPrinter) {
  const int perPage = LinesPerPage();
  auto& printed = win::TheMemoryPrinterBackend().Documents();
  // A document that fills its pages exactly ends without a blank page.
  TextDocument* document = Open(2 * perPage);
  ASSERT_TRUE(Print(false, {win::kPdfPrinterName, "", false, false, 1, 1, 1}));
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].pages.size(), 2u);
  EXPECT_EQ(printed[0].title, document->FileName(1));
  // Pages 2 to 2 of the chosen range; two copies are two documents.
  printed.clear();
  ASSERT_TRUE(Print(false, {win::kPdfPrinterName, "", false, true, 2, 2, 2}));
  ASSERT_EQ(printed.size(), 2u);
  ASSERT_EQ(printed[1].pages.size(), 1u);
  EXPECT_EQ(PageTexts(printed[1].pages[0]).front(), "line " + std::to_string(perPage + 1));
  // A line longer than the page is wide takes two printed lines; tabs become blanks.
  printed.clear();
  Open(3, "\tx" + std::string(400, 'y'));
  ASSERT_TRUE(Print(false, {win::kPdfPrinterName, "", false, true, 1, 1, 1}));
  const std::vector<std::string> texts = PageTexts(printed[0].pages[0]);
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts[0].substr(0, 3), " xy");
  EXPECT_EQ(texts[0].size() + texts[1].size(), 402u);
  EXPECT_EQ(texts[2], "line 2");
  // Such a line with one printed line left on the page goes whole to the next page.
  printed.clear();
  Open(perPage + 2, std::string(400, 'z'), perPage);
  ASSERT_TRUE(Print(false, {win::kPdfPrinterName, "", false, false, 1, 1, 1}));
  ASSERT_EQ(printed[0].pages.size(), 2u);
  const std::vector<std::string> first = PageTexts(printed[0].pages[0]);
  EXPECT_EQ(first.back(), "line " + std::to_string(perPage - 1));
  const std::vector<std::string> second = PageTexts(printed[0].pages[1]);
  ASSERT_EQ(second.size(), 4u);
  EXPECT_EQ(second[0].size() + second[1].size(), 400u);
  EXPECT_EQ(second[3], "line " + std::to_string(perPage + 2));
  // A cancelled dialog prints nothing and shows nothing.
  printed.clear();
  EXPECT_TRUE(printer->PrintDocument(std::make_unique<PrintJob>(window, "x")));
  EXPECT_TRUE(printed.empty());
  EXPECT_TRUE(win::TheNullBackend().Boxes().empty());
}

// A window that prints endlessly and presses the abort dialog's Cancel during page 2.
class CancellingWindow : public DocumentFrame {
 public:
  explicit CancellingWindow(DocumentHost* host) : DocumentFrame(host, "endless", 666) {}
  int PrintPage(PrintPageState& page) override {
    ++pages;
    frameEnabled = win::IsWindowEnabled(GetMainFrame()->Handle());
    dialogShown = win::IsWindowVisible(PrintAbortDialogWindow());
    char text[128] = "";
    win::GetDlgItemTextA(PrintAbortDialogWindow(), 2302, text, sizeof text);
    device = text;
    win::TextOutA(page.dc, 0, 0, "page", 4);
    if (pages == 2) win::PostMessageA(PrintAbortDialogWindow(), win::WM_COMMAND, win::IDCANCEL, 0);
    return 1;
  }
  int pages = 0;
  bool frameEnabled = true;
  bool dialogShown = false;
  std::string device;
};

TEST_F(PrinterTest, CancelInTheAbortDialogStopsThePrint) {
  auto* endless = new CancellingWindow(host.get());
  win::TheNullBackend().QueuePrintAnswer({win::kPdfPrinterName, "", false, false, 1, 1, 3});
  EXPECT_FALSE(printer->PrintDocument(std::make_unique<PrintJob>(endless, "endless.c")));
  EXPECT_EQ(endless->pages, 2);
  EXPECT_FALSE(endless->frameEnabled);
  EXPECT_TRUE(endless->dialogShown);
  EXPECT_EQ(endless->device, "on the Print to PDF Printer");
  auto& printed = win::TheMemoryPrinterBackend().Documents();
  ASSERT_EQ(printed.size(), 1u);  // no further copies
  EXPECT_TRUE(printed[0].aborted);
  EXPECT_EQ(printed[0].pages.size(), 1u);
  EXPECT_TRUE(win::TheNullBackend().Boxes().empty());  // no error box
  EXPECT_TRUE(win::IsWindowEnabled(host->Frame()->Handle()));
  EXPECT_EQ(PrintAbortDialogWindow(), nullptr);
  delete endless;
}

// A window that asks to close the frame in the middle of its print, as a user's close would.
class ClosingWindow : public DocumentFrame {
 public:
  ClosingWindow(DocumentHost* host, PrinterControl& printer)
      : DocumentFrame(host, "closing", 666), printer_(printer) {}
  int PrintPage(PrintPageState& page) override {
    printingSeen = printer_.Printing();
    printer_.CloseFrameWhenDone();
    win::TextOutA(page.dc, 0, 0, "page", 4);
    return 0;
  }
  bool printingSeen = false;

 private:
  PrinterControl& printer_;
};

TEST_F(PrinterTest, AFrameCloseAskedWhilePrintingComesOnceThePrintHasEnded) {
  auto* closing = new ClosingWindow(host.get(), *printer);
  win::TheNullBackend().QueuePrintAnswer({win::kPdfPrinterName, "", false, false, 1, 1, 1});
  EXPECT_FALSE(printer->Printing());
  EXPECT_TRUE(printer->PrintDocument(std::make_unique<PrintJob>(closing, "closing.c")));
  EXPECT_TRUE(closing->printingSeen);
  EXPECT_FALSE(printer->Printing());
  win::MSG msg;
  EXPECT_TRUE(win::PeekMessageA(&msg, host->Frame()->Handle(), win::WM_CLOSE, win::WM_CLOSE,
                                win::PM_REMOVE));
  delete closing;
}

TEST_F(PrinterTest, AnOutputWindowPrintsTheBaseLine) {
  auto* output = new DocumentFrame(host.get(), "Compiler Output", WindowKind::kCompilerOutput);
  win::TheNullBackend().QueuePrintAnswer({win::kPdfPrinterName, "", false, false, 1, 1, 1});
  EXPECT_TRUE(printer->PrintDocument(std::make_unique<PrintJob>(output, "")));
  auto& printed = win::TheMemoryPrinterBackend().Documents();
  ASSERT_EQ(printed.size(), 1u);
  ASSERT_EQ(printed[0].pages.size(), 1u);
  EXPECT_EQ(PageTexts(printed[0].pages[0]),
            (std::vector<std::string>{"Print Support at File: QXPMDI01  Line: 77"}));
  delete output;
}

TEST(PrintAbortDialogPicture, AsTheUserSeesIt) {
  qt::QtPlatform platform;
  std::string error;
  ASSERT_TRUE(resources::InstallProgramResources("vexa32", error)) << error;
  kit::MdiFrame frame("Vexa", nullptr);
  frame.Show(win::SW_SHOW);
  PrintAbortNames names{"/home/user/src/main.c", "Print to PDF", "/home/us"};
  win::HWND dialog = CreatePrintAbortDialog(frame.Handle(), names);
  ASSERT_NE(dialog, nullptr);
  win::ShowWindow(dialog, win::SW_SHOW);
  for (int i = 0; i < 5; ++i) {
    PrintAbortProc(nullptr, 0);
    QApplication::processEvents();
  }
  const char* dir = std::getenv("VEXA_BIN_DIR");
  const std::string path = std::string(dir ? dir : ".") + "/vexa_print_abort.png";
  EXPECT_TRUE(qt::SaveWindowPicture(dialog, path.c_str()));
  EXPECT_FALSE(PrintCancelled());
  DestroyPrintAbortDialog();
  win::InstallResources({});
}

}  // namespace
