// What the search engine needs of the edit view: the pane it searches in, the
// document window that hosts it and the frame that scrolls matches into view.
// The view classes implement these.
#pragma once

class TextDocument;

// The edit pane of a document window.
class SearchPane {
 public:
  virtual ~SearchPane() = default;
  // False once the pane's window has been destroyed.
  virtual bool IsWindowAlive() const = 0;
  virtual TextDocument* Document() = 0;
  virtual void Refresh(int how) = 0;
};

// A window the engine may be attached to.
class SearchWindow {
 public:
  static constexpr int kDocumentWindowKind = 666;

  virtual ~SearchWindow() = default;
  virtual int WindowKind() const = 0;
  // The hosted pane, or none.
  virtual SearchPane* Pane() = 0;
  // Forgets a pane whose window no longer exists.
  virtual void ClearPane() = 0;
};

// The main frame, through its command context.
class SearchFrame {
 public:
  virtual ~SearchFrame() = default;
  virtual void ScrollTextIntoView(int column, int line, int width) = 0;
};
