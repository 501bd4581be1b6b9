// The document window the search engine works in, seen through the engine's seams: the frame
// points it at one window for the length of one search.
#pragma once

#include "editor/document/search/SearchBinding.h"

class DocumentWindow;

class FrameSearchHost : public SearchWindow, public SearchPane {
 public:
  // The window (null for none) and its MDI kind.
  void PointAt(DocumentWindow* window, int kind);

  // SearchWindow.
  int WindowKind() const override { return kind_; }
  SearchPane* Pane() override;
  void ClearPane() override { window_ = nullptr; }

  // SearchPane.
  bool IsWindowAlive() const override;
  TextDocument* Document() override;
  void Refresh(int how) override;

 private:
  DocumentWindow* window_ = nullptr;
  int kind_ = 0;
};
