// Goto Bookmark: moves the cursor of the active document to one of its ten bookmarks and
// remembers the number in [Bookmark].
#pragma once

#include "editor/shell/editdialogs/goto/NumberFieldDialog.h"

class MainStatusBar;

class GotoBookmarkDialog : public NumberFieldDialog {
 public:
  static constexpr int kResource = 1600;
  static constexpr int kHelpId = 57;

  // Runs modally; closed when it returns.
  explicit GotoBookmarkDialog(DialogFrame& frame);

 protected:
  void OnAction() override;

 private:
  MainStatusBar* statusBar_;
};
