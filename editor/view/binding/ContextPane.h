// What the command context needs of the edit pane it acts on and of the pane's scroller.
// The pane classes implement these; tests fake them.
#pragma once

#include "platform/win/Types.h"

class DocumentType;
class TextDocument;

class ContextScroller {
 public:
  virtual ~ContextScroller() = default;
  // The visible width in columns and height in lines.
  virtual int VisibleColumns() const = 0;
  virtual int VisibleLines() const = 0;
  virtual int LeftColumn() const = 0;
  virtual void ScrollTo(int column, int line) = 0;
  // What the movement commands use; the defaults stand for a view that does not move.
  virtual int TopLine() const { return 0; }
  // A scroll-bar request (SB_LINEUP ... SB_PAGEDOWN); false when the view could not move.
  virtual bool ScrollVertically(int request) {
    (void)request;
    return false;
  }
  virtual bool ScrollHorizontally(int request) {
    (void)request;
    return false;
  }
  // The next refresh leaves the view where it is instead of bringing the cursor into view.
  virtual void HoldView() {}
  // The scrolling extent: the longest line's length and the number of lines.
  virtual void SetExtent(int columns, int lines) {
    (void)columns;
    (void)lines;
  }
};

class ContextPane {
 public:
  // Refresh asking for the changed lines to be repainted.
  static constexpr int kRepaintChangedLines = 1;

  virtual ~ContextPane() = default;
  // The pane's window; the context forgets a pane whose window no longer exists.
  virtual win::HWND Window() const = 0;
  // The document window that hosts the pane.
  virtual win::HWND HostWindow() const = 0;
  virtual TextDocument* Document() = 0;
  virtual ContextScroller* Scroller() = 0;
  virtual DocumentType* BoundDocumentType() = 0;
  virtual void Refresh(int how) = 0;
  // Reloads the document from disk; the result of the load.
  virtual int ReloadFromDisk() = 0;
};
