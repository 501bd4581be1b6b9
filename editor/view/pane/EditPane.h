// The window that shows and edits one document: font metrics and caret, loading, the
// document-type binding, mouse placement, drag and word marking, the context menu, painting
// with syntax and mark colours, and the refresh after a change.
#pragma once

#include <memory>

#include "editor/document/text/TextPosition.h"
#include "editor/view/binding/ContextPane.h"
#include "editor/view/scroller/PaneScroller.h"
#include "platform/kit/Pane.h"
#include "platform/kit/Timer.h"

class DocumentHost;
class PaneCommands;
class SyntaxTokenizer;
class TextDocument;

// Owns the document, the scroller and the drag timer, and holds host, commands and tokenizer as
// plain pointers. Edits go to the document first; Refresh or InvalidateChangedLines then turns the
// changes it recorded into repaint requests.
class EditPane : public kit::Pane, public ContextPane {
 public:
  // Milliseconds between two steps of a drag held outside the window.
  static constexpr unsigned kAutoScrollInterval = 40;

  EditPane(kit::Window* parent, DocumentHost* host);
  ~EditPane() override;

  // May be null: the command, character and double-click handlers test the pointer before each
  // use.
  void SetCommands(PaneCommands* commands) { commands_ = commands; }
  PaneCommands* Commands() const { return commands_; }

  int Activate(int value);
  int ApplyDocumentType(const char* fileName);
  int LoadFile(const char* name);
  int Reload();
  void ApplyFont(bool updateRanges);
  void ApplyMarginOption();
  void RecreateCaret();
  void UpdateCaret();
  void MoveCursorToCell(int column, int line);
  static const char* FileExtension(const char* name);

  int UpdateView();
  bool InvalidateChangedLines();

  // ContextPane.
  win::HWND Window() const override { return Handle(); }
  win::HWND HostWindow() const override;
  TextDocument* Document() override { return document_.get(); }
  ContextScroller* Scroller() override { return scroller_.get(); }
  DocumentType* BoundDocumentType() override;
  void Refresh(int how) override;
  int ReloadFromDisk() override { return Reload(); }

  PaneScroller& GetScroller() { return *scroller_; }
  // While this is null, the painter uses black text on a white background.
  SyntaxTokenizer* Tokenizer() const { return documentType_; }
  // The timer's existence is the state: OnMouseMove creates it when a drag needs auto-scroll and
  // StopAutoScroll destroys it.
  bool AutoScrolling() const { return autoScroll_ != nullptr; }

 protected:
  int OnSize(win::WPARAM kind, int width, int height) override;
  int OnCommand(int id) override;
  int OnScroll(int bar, int request, int thumb) override;
  int OnMouseMove(win::WPARAM keys, int x, int y) override;
  int OnButtonUp(kit::MouseButton button, win::WPARAM keys, int x, int y) override;
  int OnButtonDown(kit::MouseButton button, win::WPARAM keys, int x, int y) override;
  int OnDoubleClick(kit::MouseButton button, win::WPARAM keys, int x, int y) override;
  int OnFocus(bool gained, win::HWND other) override;
  int OnEraseBackground(win::HDC hdc) override;
  int OnCharacter(win::UINT message, int character, win::LPARAM keyData) override;
  int OnPaint(kit::DisplayContext& display) override;

 private:
  // Filled at the start of OnPaint for the line painters. cells is the clip box in cells, with
  // left and right as document columns; the corners and marked lines count only while hasMark is
  // true.
  struct PaintState {
    win::RECT cells{};
    bool hasMark = false;
    TextPosition corner1{};
    TextPosition corner2{};
    int firstMarked = 0;
    int lastMarked = 0;
  };

  win::LRESULT OnSizeMessage(const kit::Event&);
  void OnAutoScrollTick();
  void StopAutoScroll();
  win::POINT CellUnder(int x, int y) const;
  void ShowContextMenu(int x, int y);

  void PaintLine(win::HDC dc, int index, int x, int y);
  // col and x advance together past what was drawn, so the next call continues along the line.
  void PaintRun(win::HDC dc, int& col, int& x, int y, const char* text, int n, int line);
  void PaintBlanks(win::HDC dc, int& col, int& x, int y, int count, int line);
  // Takes col and x by value; the caller advances them.
  void PaintMarked(win::HDC dc, int col, int x, int y, const char* text, int n, int line);
  void FollowScroll();

  DocumentHost* host_;
  std::unique_ptr<PaneScroller> scroller_;
  std::unique_ptr<TextDocument> document_;
  PaneCommands* commands_ = nullptr;
  bool buttonDown_ = false;
  // While zero, the button and move handlers ignore the mouse.
  int active_ = 0;
  // True from the first move of a drag until the button is released, so the mark type is chosen
  // once per drag.
  bool dragMarking_ = false;
  SyntaxTokenizer* documentType_ = nullptr;
  PaintState paint_;
  win::UINT sizeMessage_ = 0;
  // Makes a FollowScroll call that arrives during another one return at once.
  bool following_ = false;
  // As the last member it is destroyed first, before the document and the scroller that its tick
  // uses.
  std::unique_ptr<kit::Timer> autoScroll_;
};
