// Stand-ins for the objects around the command context: a pane over a document, its
// scroller, an output window, a status bar and a main frame that record what they are asked.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "editor/commands/context/ContextSeams.h"
#include "editor/document/search/SearchBinding.h"
#include "editor/shell/status/MainStatusBar.h"
#include "editor/view/binding/ContextPane.h"
#include "platform/win/menu/Menus.h"
#include "platform/win/window/Messages.h"

// The fakes only keep and hand back pointers to a document, so its full definition is not needed
// here.
class TextDocument;

// Keeps the view position in plain fields, so a test sets the start, runs a command and reads the
// result. Nothing is drawn and no real scroll bar is involved.
class FakeScroller : public ContextScroller {
 public:
  int VisibleColumns() const override { return columns; }
  int VisibleLines() const override { return lines; }
  int LeftColumn() const override { return left; }
  int TopLine() const override { return top; }
  // Stores the position as given, without clamping, so a test sees exactly what the caller
  // computed, even a value outside the text.
  void ScrollTo(int column, int line) override {
    left = column;
    top = line;
  }
  // Pages are one line or column short of the view; the top stays within 0..lastTop.
  bool ScrollVertically(int request) override {
    // With 30 lines a page is 29, which keeps one line of the old view. A request that is not one
    // of the two line requests moves by a page, and one that is not an up request moves down.
    const int step = request == win::SB_LINEUP || request == win::SB_LINEDOWN ? 1 : lines - 1;
    const bool up = request == win::SB_LINEUP || request == win::SB_PAGEUP;
    const int wanted = std::clamp(up ? top - step : top + step, 0, lastTop);
    if (wanted == top) return false;
    top = wanted;
    return true;
  }
  // Only the left side is bounded: a move from column 5 by a page left ends at 0, and a further
  // one returns false. To the right there is no limit.
  bool ScrollHorizontally(int request) override {
    const int step = request == win::SB_LINELEFT || request == win::SB_LINERIGHT ? 1 : columns;
    const bool left_ = request == win::SB_LINELEFT || request == win::SB_PAGELEFT;
    const int wanted = std::max(0, left_ ? left - step : left + step);
    if (wanted == left) return false;
    left = wanted;
    return true;
  }
  // The flag is only ever raised here, so a test that checks it twice must clear it in between.
  void HoldView() override { held = true; }
  void SetExtent(int width, int height) override { extent = {width, height}; }
  int columns = 100;
  int lines = 30;
  int left = 0;
  int top = 0;
  int lastTop = 1000000;
  bool held = false;
  std::pair<int, int> extent{0, 0};
};

// Answers the same handle for its own and its host window. The document is not owned and stays
// null until a test or fixture sets it.
class FakePane : public ContextPane {
 public:
  win::HWND Window() const override { return window; }
  win::HWND HostWindow() const override { return window; }
  TextDocument* Document() override { return document; }
  ContextScroller* Scroller() override { return &scroller; }
  DocumentType* BoundDocumentType() override { return nullptr; }
  void Refresh(int) override { ++refreshes; }
  // Returns the new count, so the result is nonzero from the first reload on and also reads as
  // success.
  int ReloadFromDisk() override { return ++reloads; }

  win::HWND window = nullptr;
  TextDocument* document = nullptr;
  FakeScroller scroller;
  int refreshes = 0;
  int reloads = 0;
};

// Gives back file names that the test has put in. An empty string means that no name was set.
class FakeOutputWindow : public ContextOutputWindow {
 public:
  win::HWND Window() const override { return window; }
  std::string SelectedLineFile() const override { return selectedFile; }
  std::string DocumentFileName() const override { return documentFile; }
  win::HWND window = nullptr;
  std::string selectedFile;
  std::string documentFile;
};

// A status bar that keeps every text it was given to show.
class TestStatusBar : public MainStatusBar {
 public:
  std::vector<std::string> shown;

 protected:
  // Texts are appended in order, repeats included, so tests can compare the whole sequence as well
  // as the newest entry.
  void ShowMessageText(const std::string& text) override { shown.push_back(text); }
};

// Records requests instead of carrying them out; opening a document needs no file on disk and
// saving writes nothing.
class FakeFrame : public ContextFrame {
 public:
  // The defaulted comparison lets a test check a whole list of opened files, with line and flags,
  // in one expectation.
  struct Opened {
    std::string name;
    int line;
    int flags;
    bool operator==(const Opened&) const = default;
  };
  win::HWND Window() const override { return window; }
  MainStatusBar* StatusBar() override { return &statusBar; }
  ContextTemplates* TemplateSets() override { return nullptr; }
  int OpenDocument(const char* name, int line, int flags) override {
    opened.push_back({name, line, flags});
    return 1;
  }
  int SaveDocumentWindow(ContextPane&) override { return ++saves; }
  bool IsActiveChildMaximized() const override { return maximized; }
  std::vector<Child> Children() const override { return children; }
  // Reads the pop-up while it is open.
  void SetMenuHelpSource(win::HMENU popup) override {
    // A null menu returns before the lists are cleared, so the items of the last pop-up can still
    // be read after it has closed.
    if (popup == nullptr) return;
    offered.clear();
    offeredIds.clear();
    for (int i = 0; i < win::GetMenuItemCount(popup); ++i) {
      char text[300] = "";
      // Items are fetched by position because their ids are not known yet. The buffer holds 299
      // characters and the terminator, so a longer path would be cut.
      win::GetMenuStringA(popup, static_cast<win::UINT>(i), text, sizeof text, win::MF_BYPOSITION);
      offered.push_back(text);
      offeredIds.push_back(static_cast<int>(win::GetMenuItemID(popup, i)));
    }
  }
  void ShowLineColumn(int line, int column) override { shown = {line, column}; }
  // Column -1 tells a call that named only a line from one that named both.
  void ShowLine(int line) override { shown = {line, -1}; }
  void PumpMessages() override { ++pumps; }

  win::HWND window = nullptr;
  TestStatusBar statusBar;
  std::vector<Opened> opened;
  int saves = 0;
  bool maximized = false;
  std::vector<Child> children;
  std::vector<std::string> offered;
  std::vector<int> offeredIds;
  std::pair<int, int> shown{-1, -1};
  int pumps = 0;
};

// The document window the search engine attaches to, over a document.
class FakeSearchHost : public SearchWindow, public SearchPane {
 public:
  int WindowKind() const override { return kDocumentWindowKind; }
  // One object is both the window and its pane, so a test needs to set only the document pointer.
  SearchPane* Pane() override { return this; }
  void ClearPane() override {}
  bool IsWindowAlive() const override { return true; }
  TextDocument* Document() override { return document; }
  void Refresh(int) override {}
  TextDocument* document = nullptr;
};

class FakeSearchFrame : public SearchFrame {
 public:
  void ScrollTextIntoView(int, int, int) override {}
};
