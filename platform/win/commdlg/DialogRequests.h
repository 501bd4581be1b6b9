// What a common dialog asks of the presenter, and the answer it gets: the presenter shows Qt's
// own dialogs; the no-display backend answers from a queue that tests fill.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/win/Types.h"

namespace win {

struct FileDialogRequest {
  // The question.
  HWND owner = nullptr;
  bool save = false;
  std::string title;
  std::string folder;
  std::string fileName;                                      // the name to start with
  std::vector<std::pair<std::string, std::string>> filters;  // label, patterns ("*.c;*.h")
  int filterIndex = 1;                                       // 1-based
  bool multiSelect = false;
  bool showReadOnly = false;  // the read-only check box is offered
  bool readOnly = false;      // and starts checked
  // The answer.
  std::string chosenFolder;
  std::vector<std::string> names;  // in chosenFolder
  int chosenFilter = 1;
  bool readOnlyChecked = false;
};

struct PrintDialogRequest {
  HWND owner = nullptr;
  bool setup = false;
  std::vector<std::string> printers;  // the backend's, "Print to PDF" among them
  std::string printer;                // the one to start with; out: the one chosen
  std::string outputFile;             // out: the PDF file when that printer was chosen
  bool selectionAllowed = true;
  bool pageNumbersAllowed = true;
  bool selection = false;    // in: start so; out: print the selection
  bool pageNumbers = false;  // out: print the pages from..to
  int fromPage = 1;
  int toPage = 1;
  int minPage = 1;
  int maxPage = 1;
  int copies = 1;
};

}  // namespace win
