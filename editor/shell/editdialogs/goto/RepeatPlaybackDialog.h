// Repeated Playback: asks how often the keyboard macro is played. The count lives for the
// program's run and starts at 1.
#pragma once

#include "editor/shell/editdialogs/goto/NumberFieldDialog.h"

class RepeatPlaybackDialog : public NumberFieldDialog {
 public:
  static constexpr int kResource = 2900;
  static constexpr int kHelpId = 75;

  // Runs modally; closed when it returns. Played() tells whether Play closed it.
  explicit RepeatPlaybackDialog(DialogFrame& frame);
  bool Played() const { return Result() == 1; }

  // The program-wide repeat count: the last count entered.
  static int RepeatCount();
  static void SetRepeatCount(int count);

 protected:
  void OnAction() override;
};
