/*
 * Shows the hits held by a QuickHelp object and lets the user pick one or search for another word.
 * The dialog keeps no results of its own: FillHits copies the titles, and OnOk either stores the
 * chosen row in the QuickHelp object and closes, or runs a new search and stays open.
 */
#include "editor/shell/help/QuickHelpDialog.h"

#include <string>

#include "editor/document/helpers/MessageText.h"
#include "editor/shell/help/QuickHelp.h"
#include "editor/shell/status/ReportStatus.h"
#include "platform/win/Gui.h"

namespace {

constexpr int kNoKeyword = 4151;
constexpr int kTopicNotFound = 4146;
constexpr int kNoHelpFiles = 4121;
constexpr int kUnknownError = 4133;

}  // namespace

QuickHelpDialog::QuickHelpDialog(QuickHelp& quickHelp, bool searchForm)
    : HelpDialog(quickHelp.Frame(), kResource, kHelpId, true),
      quickHelp_(quickHelp),
      keyword_(this, kKeyword, "VexaHlp.his"),
      hits_(this, kHelpFiles) {
  keyword_.LimitText(kKeywordLimit);
  keyword_.SetText(quickHelp_.Word().c_str());
  keyword_.BindEditChange(this, &QuickHelpDialog::OnKeywordEdited);
  keyword_.BindSelectionChange(this, &QuickHelpDialog::OnKeywordChosen);
  hits_.BindDoubleClick(this, &QuickHelpDialog::OnHitDoubleClick);
  FillHits();
  EnableOk(!quickHelp_.Word().empty());
  if (searchForm) {
    SetText("Quick Search");
    keyword_.SetFocus();
  } else {
    hits_.SetFocus();
  }
}

void QuickHelpDialog::FillHits() {
  hits_.Clear();
  // Row n must stay hit n, since OnOk passes the selected row to QuickHelp::Select as the hit
  // number.
  for (int n = 0; n < quickHelp_.HitCount(); ++n) hits_.Add(quickHelp_.HitAt(n).title.c_str());
  if (hits_.Count() > 0) hits_.Select(0);
}

void QuickHelpDialog::EnableOk(bool on) {
  if (win::HWND ok = win::GetDlgItem(Handle(), 1))
    win::EnableWindow(ok, on ? win::TRUE : win::FALSE);
}

win::LRESULT QuickHelpDialog::OnKeywordEdited(const kit::Event&) {
  EnableOk(!keyword_.GetText().empty());
  return 0;
}

win::LRESULT QuickHelpDialog::OnKeywordChosen(const kit::Event&) {
  // A Windows combo box can report the new selection before its edit text changes, so the text is
  // not tested here.
  EnableOk(true);
  return 0;
}

win::LRESULT QuickHelpDialog::OnHitDoubleClick(const kit::Event&) {
  // With the keyword unchanged this accepts the clicked title; with an edited keyword it searches
  // instead.
  OnOk();
  return 1;
}

int QuickHelpDialog::OnOk() {
  MainStatusBar* bar = quickHelp_.StatusBar();
  const std::string word = keyword_.GetText();
  if (word.empty()) {
    ReportStatus(bar, TheMessageText().Load(kNoKeyword), 64);
    return 1;
  }
  // The same keyword chooses among the titles shown; a new one searches again.
  if (word == quickHelp_.Word() && hits_.Selection() >= 0) {
    quickHelp_.Select(hits_.Selection());
    keyword_.AddToHistory(word);
    EndDialog(1);
    return 1;
  }
  // Even a single new hit does not close the dialog: its title is shown, and a second OK finds the
  // word unchanged and accepts it.
  const int result = quickHelp_.Search(word);
  if (result == QuickHelp::kOneHit || result == QuickHelp::kSeveralHits) {
    FillHits();
    hits_.SetFocus();
    return 1;
  }
  // The old titles belong to hits that Search has dropped. With no row left, another OK on the
  // same word searches again.
  hits_.Clear();
  if (result == QuickHelp::kNoHit)
    ReportStatus(bar, TheMessageText().Format(kTopicNotFound, word.c_str()), 64);
  else if (result == QuickHelp::kNoIndexes)
    ReportStatus(bar, TheMessageText().Load(kNoHelpFiles), 64);
  else
    ReportStatus(bar, TheMessageText().Load(kUnknownError), -1);
  keyword_.SetFocus();
  return 1;
}
