// Printing through QPrinter: the printers CUPS offers and "Print to PDF", a page drawn as the
// printer DC's pixels with its text laid over them as real text.
#pragma once

#include "platform/win/print/PrinterBackend.h"

namespace qt {

class QtPrinter : public win::PrinterBackend {
 public:
  QtPrinter();
  ~QtPrinter() override;
  std::vector<std::string> PrinterNames() override;
  std::unique_ptr<win::PrinterDevice> Open(const std::string& device, const std::string& output,
                                           win::PrinterSpec& spec) override;
};

}  // namespace qt
