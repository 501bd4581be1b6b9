// The frame's printer: the print and print-setup dialogs, the printer's device context, the
// page measures, the abort dialog, and the printed window driven page by page through its
// two printing hooks.
#pragma once

#include <memory>
#include <string>

#include "editor/view/window/PrintJob.h"
#include "platform/win/commdlg/CommonDialogs.h"

class PrinterControl {
 public:
  // The texts the names fall back to, and the characters each name keeps.
  static constexpr int kPortLength = 9;
  static constexpr int kDriverLength = 19;
  static constexpr int kDeviceLength = 79;
  static constexpr int kDocumentLength = 119;

  // pump keeps the program responsive between pages (PumpMessagesRecording); may be null.
  PrinterControl(win::HWND frame, void (*pump)());
  virtual ~PrinterControl();
  PrinterControl(const PrinterControl&) = delete;
  PrinterControl& operator=(const PrinterControl&) = delete;

  // Prints the job (deleted in every case); true when printing ended without error.
  bool PrintDocument(std::unique_ptr<PrintJob> job);
  // The Print Setup dialog; the printer chosen applies to the next print.
  void PrinterSetup();

  // True while pages are being printed; the frame keeps its windows until then.
  bool Printing() const { return printing_; }
  // A close of the frame asked for while printing: the frame gets WM_CLOSE again once the
  // print has ended.
  void CloseFrameWhenDone() { closeFrameWhenDone_ = true; }

  int Status() const { return status_; }
  const std::string& DocumentName() const { return documentName_; }
  const std::string& DeviceName() const { return deviceName_; }
  const std::string& PortName() const { return portName_; }

 private:
  friend void PrintErrorBox(PrinterControl& printer);
  bool StartDocument();
  void PrintPages();
  void FreeDialogBlocks();

  std::string portName_;
  std::string driverName_;
  std::string deviceName_;
  std::string documentName_;
  PrintPageState page_;
  int status_ = 0;
  win::HWND frame_;
  win::PRINTDLGA dialog_;
  win::HDC dc_ = nullptr;
  std::unique_ptr<PrintJob> job_;
  void (*pump_)();
  bool printing_ = false;
  bool closeFrameWhenDone_ = false;
};

// "'%s' not printed. %s" with the reason of the printer's status, in a box owned by the frame.
void PrintErrorBox(PrinterControl& printer);
