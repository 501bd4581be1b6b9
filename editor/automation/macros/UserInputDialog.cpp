/*
 * Builds the input dialogs, runs them modally from their constructors and keeps the entered texts
 * as strings, so callers read the results from the object after construction.
 */
#include "editor/automation/macros/UserInputDialog.h"

namespace {

bool Given(const char* prompt) { return prompt != nullptr && *prompt != '\0'; }

}  // namespace

UserInputDialog::UserInputDialog(win::HWND owner, const char* prompt, int resourceId)
    : HelpDialog(owner, resourceId, kHelpId, true) {
  ok_ = std::make_unique<kit::Button>(this, 1);
  prompt_ = std::make_unique<kit::StaticText>(this, kPrompt);
  field_ = std::make_unique<kit::Edit>(this, kField);
  field_->SetLimit(kFieldLimit);
  if (Given(prompt)) {
    prompt_->SetText(prompt);
    field_->Enable();
    ok_->Enable();
    field_->SetFocus();
  } else {
    prompt_->SetText("");
    field_->Disable();
    ok_->Disable();
  }
  // The two-field dialog must not run yet: its own controls do not exist, and during base
  // construction its OnOK override would not be called.
  if (resourceId == kOneInput) Run();
}

UserInputDialog::~UserInputDialog() = default;

void UserInputDialog::Run() {
  if (Handle()) RunModal();
}

int UserInputDialog::OnOk() {
  OnOK();
  return 1;
}

void UserInputDialog::OnOK() {
  text_ = field_->Text();
  accepted_ = true;
  EndDialog(1);
}

UserInputDialog2::UserInputDialog2(win::HWND owner, const char* prompt1, const char* prompt2)
    : UserInputDialog(owner, prompt1, kTwoInputs) {
  prompt2_ = std::make_unique<kit::StaticText>(this, kPrompt2);
  field2_ = std::make_unique<kit::Edit>(this, kField2);
  field2_->SetLimit(kFieldLimit);
  if (Given(prompt2)) {
    prompt2_->SetText(prompt2);
    field2_->Enable();
  } else {
    prompt2_->SetText("");
    field2_->Disable();
  }
  // The base constructor looked at the first prompt only, so OK is decided again: one usable field
  // is enough.
  if (Given(prompt1) || Given(prompt2))
    ok_->Enable();
  else
    ok_->Disable();
  if (Given(prompt1))
    field_->SetFocus();
  else if (Given(prompt2))
    field2_->SetFocus();
  Run();
}

UserInputDialog2::~UserInputDialog2() = default;

void UserInputDialog2::OnOK() {
  // Read first, because the base version ends the dialog.
  text2_ = field2_->Text();
  UserInputDialog::OnOK();
}
