// A small modal dialog that asks for one number: a digits-only field and an action button
// that is enabled while the field holds text. The Goto and playback dialogs derive from it.
#pragma once

#include <string>

#include "editor/commands/context/ContextSeams.h"
#include "editor/shell/dialogs/HelpDialog.h"
#include "platform/kit/Control.h"
#include "platform/kit/Edit.h"

class DialogFrame;

class NumberFieldDialog : public HelpDialog, public KeptDialog {
 public:
  ~NumberFieldDialog() override;

 protected:
  // digits: how many the field takes, so the number fits its range.
  NumberFieldDialog(DialogFrame& frame, int resourceId, int helpId, int fieldId, int actionId,
                    int digits);
  // Fills the field with the initial text and runs the dialog modally.
  void Run(const std::string& initial);
  // The action button was clicked.
  virtual void OnAction() = 0;

  DialogFrame& frame_;
  kit::Edit field_;
  kit::Button action_;

 private:
  win::LRESULT OnFieldChanged(const kit::Event&);
  win::LRESULT OnActionClicked(const kit::Event&);
};
