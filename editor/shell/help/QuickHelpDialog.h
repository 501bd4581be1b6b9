// The Quick Help dialog (1900): the titles of the help files where the last search found the
// keyword, or, in its "Quick Search" form, a keyword to look for; OK chooses the help file
// whose keyword search opens.
#pragma once

#include "editor/shell/dialogs/HelpDialog.h"
#include "editor/shell/dialogs/HistoryCombo.h"
#include "platform/kit/ListBox.h"

class QuickHelp;

class QuickHelpDialog : public HelpDialog {
 public:
  static constexpr int kResource = 1900;
  static constexpr int kHelpId = 80;
  static constexpr int kKeyword = 1901;
  static constexpr int kHelpFiles = 1902;
  static constexpr int kKeywordLimit = 60;

  QuickHelpDialog(QuickHelp& quickHelp, bool searchForm);

 protected:
  int OnOk() override;

 private:
  win::LRESULT OnKeywordEdited(const kit::Event&);
  win::LRESULT OnKeywordChosen(const kit::Event&);
  win::LRESULT OnHitDoubleClick(const kit::Event&);
  void FillHits();
  void EnableOk(bool on);

  QuickHelp& quickHelp_;
  HistoryCombo keyword_;
  kit::ListBox hits_;
};
