// The modeless Find dialog: edits the search engine's options and finds the next occurrence
// in the active document window. Cancel before any search gives the options back.
#pragma once

#include <functional>

#include "editor/commands/context/ContextSeams.h"
#include "editor/shell/dialogs/HelpDialog.h"
#include "editor/shell/dialogs/HistoryCombo.h"
#include "platform/kit/Control.h"

class DialogFrame;
class MainStatusBar;
class SearchEngine;

class FindTextDialog : public HelpDialog, public KeptDialog {
 public:
  static constexpr int kResource = 1100;
  static constexpr int kHelpId = 54;
  static constexpr int kTextLimit = 80;

  explicit FindTextDialog(DialogFrame& frame) : FindTextDialog(frame, kResource, kHelpId) {}
  ~FindTextDialog() override;

  // Find Next clicked: the search in the active document window; 0 when there is none.
  int FindNextInActiveWindow();

 protected:
  FindTextDialog(DialogFrame& frame, int resourceId, int helpId);
  // Shows the dialog, once the derived dialog has set its controls.
  void Open();

  int OnCancel() override;
  virtual void OnTextChanged();
  virtual void StoreOptions(int pending);
  int DoFindNext();
  virtual int OnFindNext();
  // Reports 4144 or 4145 for the find text, by the search direction.
  void ReportNotFound();
  // Runs the action with the engine attached to the active child; 0 without a document.
  int InActiveWindow(const std::function<int()>& action);

  DialogFrame& frame_;
  SearchEngine* engine_;
  MainStatusBar* statusBar_;
  HistoryCombo findCombo_;
  kit::Button findNext_;
  kit::CheckBox caseSensitive_;
  kit::CheckBox wholeWord_;
  kit::CheckBox regex_;
  kit::RadioButton down_;
  kit::RadioButton up_;
  int restoreOnCancel_ = 1;

 private:
  win::LRESULT OnFindText(const kit::Event&);
  win::LRESULT OnFindClicked(const kit::Event&);
};
