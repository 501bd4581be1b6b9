// A print request and the page state the printed window works from. The FilePrint command
// makes the job, the printer fills the page state for each document and hands it to the
// window's two printing hooks.
#pragma once

#include <string>

#include "platform/win/Types.h"
#include "platform/win/gdi/Fonts.h"

class DocumentFrame;

// What the printed window receives: the printer's measures, the range and the window's own
// position. Zeroed before each document.
struct PrintPageState {
  static constexpr int kTabStops = 50;

  win::TEXTMETRICA metrics{};
  int lastPage = 0;  // 0 when no range was chosen
  int firstPage = 0;
  int selection = 0;
  int lineHeight = 0;    // text height + external leading
  int charsPerLine = 0;  // printable width / average character width
  int linesPerPage = 0;  // printable height / line height, 0 when less than 1
  int tabStops[kTabStops] = {};
  // The window's position and progress.
  int x = 0;
  int y = 0;
  int firstLine = 0;
  int endLine = 0;
  int currentLine = 0;
  win::POINT offset{};  // the device's printing offset
  int printableWidth = 0;
  int printableHeight = 0;
  win::HDC dc = nullptr;
  // Keeps the program responsive between lines (the printer's message pump); may be null.
  void (*pump)() = nullptr;
};

class PrintJob {
 public:
  PrintJob(DocumentFrame* child, const char* title) : child_(child) { SetTitle(title); }
  virtual ~PrintJob() = default;
  virtual const char* GetTitle() const { return title_.c_str(); }
  virtual void SetTitle(const char* title) { title_ = title ? title : ""; }

  DocumentFrame* Child() const { return child_; }
  int selection = 0;  // 1: only the marked lines

 private:
  std::string title_;
  DocumentFrame* child_;
};
