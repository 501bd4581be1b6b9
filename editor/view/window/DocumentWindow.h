// The MDI child holding one document: a document frame whose only content is an edit pane.
// New and opened files, save and save-as through the document engine, the close question
// and the caption kept in step with the document's state.
#pragma once

#include "editor/view/window/DocumentFrame.h"

class EditPane;

class DocumentWindow : public DocumentFrame {
 public:
  static constexpr const char* kUntitled = "untitled.txt";

  explicit DocumentWindow(DocumentHost* host);
  ~DocumentWindow() override;

  EditPane* Pane() const { return pane_; }
  int NewFile();
  int OpenFile(const char* name);
  int CursorLine() const;
  const char* FullPath() const;
  int HasFileName() const;
  int IsTruncated() const;
  int Save();
  int SaveAs(const char* newName);
  int QueryClose();
  // True when the caption was rewritten showing a newly modified state.
  int UpdateCaption();
  void SetCaptionFullPath(int flag);
  int CaptionState() const { return captionState_; }

  // Printing: the range (the marked lines, the chosen pages or the whole document) after the
  // tab stops, and one page of it.
  void SetPrintTabStops(PrintPageState& page) override;
  int PrintPage(PrintPageState& page) override;

 protected:
  int OnClose() override;
  int OnFocus(bool gained, win::HWND other) override;
  int OnMdiActivate(win::UINT message, win::WPARAM wParam, win::LPARAM lParam) override;

 private:
  EditPane* pane_ = nullptr;
  int captionFullPath_ = 1;
  int captionState_ = -1;
};
