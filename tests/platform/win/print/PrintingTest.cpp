// Printer DCs without a display: the pages kept in memory, the escapes, the abort procedure.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/win/Gui.h"
#include "platform/win/print/PrinterBackend.h"
#include "platform/win/print/Printing.h"

using namespace win;

namespace {

// The abort procedure is a bare function pointer with no room for user data, so the tests steer it
// and read it back through these two globals. SetUp resets both.
int g_abortCalls = 0;
int g_abortAtCall = 0;  // answers FALSE at that call (0: never)

// Counts before it compares: the first call is number 1, so a 0 in g_abortAtCall never matches.
BOOL CountingAbort(HDC, int) {
  ++g_abortCalls;
  return g_abortCalls != g_abortAtCall;
}

class PrintingTest : public testing::Test {
 protected:
  void SetUp() override {
    // The memory backend outlives a single test and Last() takes the newest document, so leftovers
    // have to go before a new job starts.
    TheMemoryPrinterBackend().Documents().clear();
    g_abortCalls = 0;
    g_abortAtCall = 0;
    hdc = CreateDCA(nullptr, kPdfPrinterName, nullptr, nullptr);
    ASSERT_NE(hdc, nullptr);
  }
  void TearDown() override { DeleteDC(hdc); }
  int Escape0(int escape) { return Escape(hdc, escape, 0, nullptr, nullptr); }
  // Call this only after a job has started: back() on an empty list is undefined.
  const MemoryPrinterBackend::Document& Last() {
    return TheMemoryPrinterBackend().Documents().back();
  }
  HDC hdc = nullptr;
};

TEST_F(PrintingTest, EscapesPrintPagesWithTheTextAsText) {
  EXPECT_EQ(GetDeviceCaps(hdc, LOGPIXELSY), 150);
  EXPECT_EQ(GetDeviceCaps(hdc, HORZRES), 1190);
  EXPECT_EQ(GetDeviceCaps(hdc, PHYSICALOFFSETX), 25);
  POINT offset{};
  EXPECT_GT(Escape(hdc, GETPRINTINGOFFSET, 0, nullptr, &offset), 0);
  EXPECT_EQ(offset.x, 25);
  EXPECT_GT(Escape(hdc, SETABORTPROC, 0, reinterpret_cast<LPCSTR>(&CountingAbort), nullptr), 0);
  const char title[] = "a.c";
  EXPECT_GT(Escape(hdc, STARTDOC, sizeof title, title, nullptr), 0);
  // No start-page call comes before this. STARTDOC leaves a page open, and each NEWFRAME ends one
  // page and opens the next.
  TextOutA(hdc, 100, 200, "first", 5);
  EXPECT_GT(Escape0(NEWFRAME), 0);
  TextOutA(hdc, 100, 200, "second", 6);
  MoveToEx(hdc, 0, 10, nullptr);
  LineTo(hdc, 50, 10);
  EXPECT_GT(Escape0(NEWFRAME), 0);
  EXPECT_GT(Escape0(ENDDOC), 0);  // the page NEWFRAME opened last holds nothing

  ASSERT_EQ(Last().pages.size(), 2u);
  EXPECT_EQ(Last().title, "a.c");
  EXPECT_TRUE(Last().ended);
  // One call for each of the two NEWFRAMEs; ENDDOC adds none.
  EXPECT_EQ(g_abortCalls, 2);
  const auto& runs = Last().pages[1].Runs();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].bytes, "second");
  EXPECT_EQ(runs[0].x, 100);
  EXPECT_EQ(runs[0].y, 200);
  // Text is kept as text, not painted; the line is painted.
  EXPECT_EQ(Last().pages[1].GetPixel(120, 205), RGB(255, 255, 255));
  EXPECT_EQ(Last().pages[1].GetPixel(20, 10), RGB(0, 0, 0));
}

TEST_F(PrintingTest, AbortProcedureAnsweringFalseStopsTheJob) {
  SetAbortProc(hdc, &CountingAbort);
  // Each EndPage costs one call, so the second call falls on page 1, where the loop expects
  // SP_APPABORT.
  g_abortAtCall = 2;
  DOCINFOA info;
  info.lpszDocName = "b.c";
  ASSERT_GT(StartDocA(hdc, &info), 0);
  for (int page = 0; page < 3; ++page) {
    EXPECT_GT(StartPage(hdc), 0);
    TextOutA(hdc, 0, 0, "x", 1);
    int ended = EndPage(hdc);
    if (page == 1) {
      EXPECT_EQ(ended, SP_APPABORT);
      break;
    }
    EXPECT_GT(ended, 0);
  }
  EXPECT_EQ(EndDoc(hdc), SP_ERROR);  // nothing left to end
  // Two pages were ended, but the one whose EndPage was aborted does not count.
  EXPECT_EQ(Last().pages.size(), 1u);
  EXPECT_TRUE(Last().aborted);
  EXPECT_EQ(EndPage(hdc), SP_ERROR);
  EXPECT_EQ(CreateDCA(nullptr, "", nullptr, nullptr), nullptr);
}

}  // namespace
