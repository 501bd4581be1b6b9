/*
 * Connects the dialog's controls to the shared search engine. A click on Find Next goes through
 * OnFindNext to InActiveWindow, which attaches the engine to the active window, runs DoFindNext
 * and detaches it again. DoFindNext copies the controls into the engine before it searches, so the
 * engine's settings stay untouched until then. The derived dialog reuses this path by overriding
 * OnTextChanged, StoreOptions and OnFindNext.
 */
#include "editor/shell/editdialogs/find/FindTextDialog.h"

#include <string>

#include "editor/document/helpers/MessageText.h"
#include "editor/document/helpers/WaitCursor.h"
#include "editor/document/search/SearchEngine.h"
#include "editor/shell/editdialogs/DialogFrame.h"
#include "editor/shell/status/ReportStatus.h"

namespace {

constexpr int kSearching = 2917;
constexpr int kSearchCompleted = 4143;
constexpr int kNotFoundForward = 4144;
constexpr int kNotFoundBackward = 4145;

}  // namespace

FindTextDialog::FindTextDialog(DialogFrame& frame, int resourceId, int helpId)
    : HelpDialog(frame.DialogOwner(), resourceId, helpId, true),
      frame_(frame),
      engine_(frame.Searcher()),
      statusBar_(frame.StatusBar()),
      findCombo_(this, 1105, "VexaFnd.his"),
      findNext_(this, 1101),
      caseSensitive_(this, 1103),
      wholeWord_(this, 1104),
      regex_(this, 1107),
      down_(this, 1110),
      up_(this, 1109) {
  // Kept so that a cancel before any search gives the options back.
  if (engine_) engine_->SaveSettings();
  restoreOnCancel_ = 1;
  // Typing and picking from the list raise different notifications, so both are bound to the same
  // handler.
  findCombo_.BindEditChange(this, &FindTextDialog::OnFindText);
  findCombo_.BindSelectionChange(this, &FindTextDialog::OnFindText);
  findNext_.BindClick(this, &FindTextDialog::OnFindClicked);
  findCombo_.SetText(engine_ ? engine_->FindText() : "");
  findCombo_.SetFocus();
  findCombo_.LimitText(kTextLimit);
  // Sets the button's first state. The derived part does not exist yet, so a derived dialog must
  // call its own version in its constructor.
  FindTextDialog::OnTextChanged();
  if (engine_) {
    caseSensitive_.SetChecked(engine_->IsCaseSensitive() != 0);
    wholeWord_.SetChecked(engine_->IsWholeWord() != 0);
    regex_.SetChecked(engine_->IsRegex() != 0);
    down_.SetChecked(engine_->forward != 0);
    up_.SetChecked(engine_->forward == 0);
  }
  // A derived dialog passes another resource number, so it is not shown here but calls Open once
  // its own controls are ready.
  if (resourceId == kResource) Open();
}

FindTextDialog::~FindTextDialog() {
  // The combo still exists here, because members are destroyed only after this body has run.
  findCombo_.UnbindNotification(win::CBN_EDITCHANGE, this, &FindTextDialog::OnFindText);
  findCombo_.UnbindNotification(win::CBN_SELCHANGE, this, &FindTextDialog::OnFindText);
}

void FindTextDialog::Open() { ShowModeless(); }

win::LRESULT FindTextDialog::OnFindText(const kit::Event&) {
  OnTextChanged();
  return 1;
}

win::LRESULT FindTextDialog::OnFindClicked(const kit::Event&) {
  OnFindNext();
  return 1;
}

void FindTextDialog::OnTextChanged() {
  if (findCombo_.GetText().empty())
    findNext_.Disable();
  else
    findNext_.Enable();
}

// Copies the controls into the engine. pending goes straight to SetFindText: DoFindNext passes 1,
// and the derived dialog's replace passes 0.
void FindTextDialog::StoreOptions(int pending) {
  if (engine_ == nullptr) return;
  engine_->SetWholeWord(wholeWord_.IsChecked());
  engine_->SetCaseSensitive(caseSensitive_.IsChecked());
  engine_->SetRegex(regex_.IsChecked());
  engine_->forward = down_.IsChecked() ? 1 : 0;
  engine_->SetFindText(findCombo_.GetText().c_str(), pending);
}

// The actions use engine_ without a null test, so they must be run through here. A result of 0
// means the action did not run, or returned 0 itself.
int FindTextDialog::InActiveWindow(const std::function<int()>& action) {
  if (engine_ == nullptr) return 0;
  int result = 0;
  if (engine_->Attach(frame_.ActiveSearchWindow()) != 0) result = action();
  // Detached whether or not the attach succeeded, so the engine does not keep a window that may
  // close while this modeless dialog stays open.
  engine_->Attach(nullptr);
  return result;
}

int FindTextDialog::OnFindNext() { return FindNextInActiveWindow(); }

int FindTextDialog::FindNextInActiveWindow() {
  WaitCursorScope wait;
  return InActiveWindow([this] { return DoFindNext(); });
}

void FindTextDialog::ReportNotFound() {
  findCombo_.SetFocus();
  ReportStatus(statusBar_,
               TheMessageText().Format(engine_->forward ? kNotFoundForward : kNotFoundBackward,
                                       engine_->FindText()),
               64);
}

int FindTextDialog::DoFindNext() {
  // From the first search on, the options count as used and a later cancel keeps them.
  restoreOnCancel_ = 0;
  StoreOptions(1);
  findCombo_.AddToHistory(findCombo_.GetText());
  ReportStatus(statusBar_, TheMessageText().Format(kSearching, engine_->FindText()), 0);
  if (engine_->FindNext(1) == 0)
    ReportNotFound();
  else
    ReportStatus(statusBar_, TheMessageText().Load(kSearchCompleted), 0);
  // Answers that the search ran, not that it found something; a miss also gives 1.
  return 1;
}

int FindTextDialog::OnCancel() {
  if (restoreOnCancel_ && engine_) engine_->RestoreSettings();
  return HelpDialog::OnCancel();
}
