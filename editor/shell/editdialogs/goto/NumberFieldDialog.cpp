/*
 * Supplies the shared flow of the one-number dialogs: the constructor creates the controls, Run
 * fills and binds them and blocks in the modal loop, and a click calls the derived OnAction.
 */
#include "editor/shell/editdialogs/goto/NumberFieldDialog.h"

#include "editor/shell/editdialogs/DialogFrame.h"

NumberFieldDialog::NumberFieldDialog(DialogFrame& frame, int resourceId, int helpId, int fieldId,
                                     int actionId, int digits)
    : HelpDialog(frame.DialogOwner(), resourceId, helpId, true),
      frame_(frame),
      field_(this, fieldId, true),
      action_(this, actionId) {
  field_.SetLimit(digits);
}

NumberFieldDialog::~NumberFieldDialog() {
  field_.UnbindNotification(win::EN_CHANGE, this, &NumberFieldDialog::OnFieldChanged);
}

// Call it from the most derived constructor: clicks reach OnAction while it runs, and from this
// class's constructor that would still be pure virtual.
void NumberFieldDialog::Run(const std::string& initial) {
  field_.SetText(initial.c_str());
  field_.SelectAll();
  field_.SetFocus();
  field_.BindChange(this, &NumberFieldDialog::OnFieldChanged);
  action_.BindClick(this, &NumberFieldDialog::OnActionClicked);
  // The change handler was bound after the text was set, so the empty case is handled here.
  if (initial.empty()) action_.Disable();
  RunModal();
}

win::LRESULT NumberFieldDialog::OnFieldChanged(const kit::Event&) {
  if (field_.Text().empty())
    action_.Disable();
  else
    action_.Enable();
  return 1;
}

win::LRESULT NumberFieldDialog::OnActionClicked(const kit::Event&) {
  OnAction();
  return 1;
}
