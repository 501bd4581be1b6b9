/*
 * Selects the backend that printing uses and supplies one that records documents in memory. A
 * device opened from the memory backend writes into that backend's document list: BeginDocument
 * appends an entry, and the later calls change the last one, so they fail or do nothing while the
 * list is empty.
 */
#include "platform/win/print/PrinterBackend.h"

namespace win {

namespace {

// Null stands for the memory backend. An installed object has to outlive its use here, as only the
// pointer is kept.
PrinterBackend* g_backend = nullptr;

class MemoryPrinter : public PrinterDevice {
 public:
  // The backend is held by reference and must outlive the device.
  MemoryPrinter(MemoryPrinterBackend& backend, std::string device)
      : backend_(backend), device_(std::move(device)) {}
  bool BeginDocument(const std::string& title, const std::string&) override {
    backend_.Documents().push_back({device_, title, {}, false, false});
    return true;
  }
  bool PrintPage(const PrintCanvas& page) override {
    if (backend_.Documents().empty()) return false;
    // Stores a copy, so the caller can clear its canvas for the next page.
    backend_.Documents().back().pages.push_back(page);
    return true;
  }
  bool EndDocument() override {
    if (backend_.Documents().empty()) return false;
    backend_.Documents().back().ended = true;
    return true;
  }
  void AbortDocument() override {
    if (!backend_.Documents().empty()) backend_.Documents().back().aborted = true;
  }

 private:
  MemoryPrinterBackend& backend_;
  std::string device_;
};

}  // namespace

// The margin is 150 / 6 = 25 pixels on each side, which leaves 1190 by 1704 to print on. The name
// is recorded but not checked, so any name gets a device.
std::unique_ptr<PrinterDevice> MemoryPrinterBackend::Open(const std::string& device,
                                                          const std::string&, PrinterSpec& spec) {
  // A4 at 150 dots per inch less a sixth of an inch all round that the device cannot print on.
  spec = PrinterSpec{150, 1240 - 50, 1754 - 50, POINT{25, 25}};
  return std::make_unique<MemoryPrinter>(*this, device);
}

MemoryPrinterBackend& TheMemoryPrinterBackend() {
  static MemoryPrinterBackend backend;
  return backend;
}

void SetPrinterBackend(PrinterBackend* backend) { g_backend = backend; }

PrinterBackend& CurrentPrinterBackend() {
  return g_backend ? *g_backend : TheMemoryPrinterBackend();
}

}  // namespace win
