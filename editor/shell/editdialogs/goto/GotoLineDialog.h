// Goto Line: moves the cursor of the active document to a line and remembers it in [Goto].
#pragma once

#include "editor/shell/editdialogs/goto/NumberFieldDialog.h"

class GotoLineDialog : public NumberFieldDialog {
 public:
  static constexpr int kResource = 1300;
  static constexpr int kHelpId = 56;

  // Runs modally; closed when it returns.
  explicit GotoLineDialog(DialogFrame& frame);

 protected:
  void OnAction() override;
};
