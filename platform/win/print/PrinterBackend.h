// What printing asks of the presenter: the printers there are, and a device that turns the
// pages a printer DC drew into a printed document (Qt's QPrinter: a CUPS printer or a PDF
// file). Without a presenter the pages are kept in memory (MemoryPrinterBackend).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/win/Types.h"
#include "platform/win/gdi/Canvas.h"

namespace win {

// The name under which "print to a PDF file" is always offered.
inline constexpr const char* kPdfPrinterName = "Print to PDF";

// A page as a printer DC drew it: pixels (lines, fills, bitmaps) at the device's resolution,
// and the text as text.
class PrintCanvas : public MemoryCanvas {
 public:
  PrintCanvas() = default;
  PrintCanvas(int width, int height) : MemoryCanvas(width, height) {}
  bool TakeText(const TextRun& run) override {
    runs_.push_back(run);
    drawn_ = true;
    return true;
  }
  void AddDamage(const RECT& rect) override {
    MemoryCanvas::AddDamage(rect);
    drawn_ = true;
  }
  const std::vector<TextRun>& Runs() const { return runs_; }
  // Anything drawn since the page began.
  bool Drawn() const { return drawn_; }

 private:
  std::vector<TextRun> runs_;
  bool drawn_ = false;
};

// The device's page in device pixels.
struct PrinterSpec {
  int dpi = 150;
  int width = 1240;  // the printable area
  int height = 1754;
  POINT offset;  // from the paper's corner to the printable area
};

class PrinterDevice {
 public:
  virtual ~PrinterDevice() = default;
  // output: a file to print into instead (empty: the device's own).
  virtual bool BeginDocument(const std::string& title, const std::string& output) = 0;
  virtual bool PrintPage(const PrintCanvas& page) = 0;
  virtual bool EndDocument() = 0;
  virtual void AbortDocument() = 0;
};

class PrinterBackend {
 public:
  virtual ~PrinterBackend() = default;
  // The printers' names, the default first; kPdfPrinterName is always among them.
  virtual std::vector<std::string> PrinterNames() = 0;
  // The device of that name (output: the file a PDF goes to); null when there is none.
  virtual std::unique_ptr<PrinterDevice> Open(const std::string& device, const std::string& output,
                                              PrinterSpec& spec) = 0;
};

// Installs a backend (not owned) or, with nullptr, goes back to the memory one.
void SetPrinterBackend(PrinterBackend* backend);
PrinterBackend& CurrentPrinterBackend();

// Keeps every document printed, for tests and console programs.
class MemoryPrinterBackend : public PrinterBackend {
 public:
  struct Document {
    std::string device;
    std::string title;
    std::vector<PrintCanvas> pages;
    bool ended = false;
    bool aborted = false;
  };
  std::vector<std::string> PrinterNames() override { return {kPdfPrinterName}; }
  std::unique_ptr<PrinterDevice> Open(const std::string& device, const std::string& output,
                                      PrinterSpec& spec) override;
  std::vector<Document>& Documents() { return documents_; }

 private:
  std::vector<Document> documents_;
};

MemoryPrinterBackend& TheMemoryPrinterBackend();

}  // namespace win
