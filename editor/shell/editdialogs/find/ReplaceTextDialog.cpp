/*
 * Extends the Find dialog with a second history combo and a replace action. Replace takes the same
 * route as Find Next: InActiveWindow attaches the engine, DoReplace stores all options, replaces
 * and reports. Each override calls the base version first and then handles the controls added
 * here. Find Next also stores the replacement settings, because DoFindNext calls the virtual
 * StoreOptions.
 */
#include "editor/shell/editdialogs/find/ReplaceTextDialog.h"

#include "editor/document/helpers/MessageText.h"
#include "editor/document/helpers/WaitCursor.h"
#include "editor/document/search/SearchEngine.h"
#include "editor/shell/status/ReportStatus.h"

ReplaceTextDialog::ReplaceTextDialog(DialogFrame& frame)
    : FindTextDialog(frame, kResource, kHelpId),
      replaceCombo_(this, 1106, "VexaRep.his"),
      replaceAll_(this, 1108),
      replace_(this, 1102) {
  replace_.BindClick(this, &ReplaceTextDialog::OnReplaceClicked);
  replaceCombo_.BindEditChange(this, &ReplaceTextDialog::OnReplaceText);
  replaceCombo_.BindSelectionChange(this, &ReplaceTextDialog::OnReplaceText);
  replaceCombo_.SetText(engine_ ? engine_->ReplaceText() : "");
  replaceCombo_.LimitText(kTextLimit);
  // The base constructor ran only its own version, so the Replace button gets its first state
  // here.
  ReplaceTextDialog::OnTextChanged();
  if (engine_) replaceAll_.SetChecked(engine_->IsReplaceAll() != 0);
  // Last, so the dialog appears with its controls already filled. The base constructor skipped
  // this because the resource number is not its own.
  Open();
}

ReplaceTextDialog::~ReplaceTextDialog() {
  replaceCombo_.UnbindNotification(win::CBN_EDITCHANGE, this, &ReplaceTextDialog::OnReplaceText);
  replaceCombo_.UnbindNotification(win::CBN_SELCHANGE, this, &ReplaceTextDialog::OnReplaceText);
}

win::LRESULT ReplaceTextDialog::OnReplaceText(const kit::Event&) {
  OnTextChanged();
  return 1;
}

win::LRESULT ReplaceTextDialog::OnReplaceClicked(const kit::Event&) {
  ReplaceInActiveWindow();
  return 1;
}

void ReplaceTextDialog::OnTextChanged() {
  // Only the find text decides: a replacement may be empty.
  FindTextDialog::OnTextChanged();
  if (findCombo_.GetText().empty())
    replace_.Disable();
  else
    replace_.Enable();
}

void ReplaceTextDialog::StoreOptions(int pending) {
  // The base returns without effect when there is no engine, so the test is needed again before
  // the lines below.
  FindTextDialog::StoreOptions(pending);
  if (engine_ == nullptr) return;
  engine_->SetReplaceAll(replaceAll_.IsChecked());
  engine_->SetReplaceText(replaceCombo_.GetText().c_str());
}

int ReplaceTextDialog::OnFindNext() {
  // DoFindNext is protected in the base and is reached through this object; the lambda runs before
  // InActiveWindow returns, so capturing this is enough.
  return InActiveWindow([this] { return DoFindNext(); });
}

int ReplaceTextDialog::ReplaceInActiveWindow() {
  WaitCursorScope wait;
  return InActiveWindow([this] { return DoReplace(); });
}

int ReplaceTextDialog::DoReplace() {
  restoreOnCancel_ = 0;
  // Stored before the histories are touched, because AddToHistory refills the combos and thereby
  // rewrites their edit fields.
  StoreOptions(0);
  findCombo_.AddToHistory(findCombo_.GetText());
  // An empty replacement is not added to the list, and the refill leaves the field empty as it
  // was.
  replaceCombo_.AddToHistory(replaceCombo_.GetText());
  const int count = engine_->ReplaceFound(1);
  // A count of 0 is reported like a failed search, in the words for the current direction.
  if (count == 0)
    ReportNotFound();
  else
    ReportStatus(
        statusBar_,
        TheMessageText().FormatText("Replacement completed with %d occurrences changed.", count),
        0);
  return 1;
}
