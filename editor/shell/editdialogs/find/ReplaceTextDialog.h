// The modeless Replace dialog: the Find dialog with a replacement text, Replace All and the
// Replace button.
#pragma once

#include "editor/shell/editdialogs/find/FindTextDialog.h"

class ReplaceTextDialog : public FindTextDialog {
 public:
  static constexpr int kResource = 2400;
  static constexpr int kHelpId = 55;

  explicit ReplaceTextDialog(DialogFrame& frame);
  ~ReplaceTextDialog() override;

  // Replace clicked: one replacement, or all with Replace All; 0 without a document window.
  int ReplaceInActiveWindow();

 protected:
  void OnTextChanged() override;
  void StoreOptions(int pending) override;
  int OnFindNext() override;
  int DoReplace();

 private:
  win::LRESULT OnReplaceText(const kit::Event&);
  win::LRESULT OnReplaceClicked(const kit::Event&);

  HistoryCombo replaceCombo_;
  kit::CheckBox replaceAll_;
  kit::Button replace_;
};
