/*
 * Offers the current repeat count for editing and stores the entered one. Only Play writes it from
 * the dialog, so a cancel leaves the old count.
 */
#include "editor/shell/editdialogs/goto/RepeatPlaybackDialog.h"

#include <climits>
#include <string>

#include "editor/shell/editdialogs/NumberText.h"

namespace {

int repeatCount = 1;
constexpr int kDigits = 10;

}  // namespace

int RepeatPlaybackDialog::RepeatCount() { return repeatCount; }
void RepeatPlaybackDialog::SetRepeatCount(int count) { repeatCount = count; }

RepeatPlaybackDialog::RepeatPlaybackDialog(DialogFrame& frame)
    : NumberFieldDialog(frame, kResource, kHelpId, 2902, 2901, kDigits) {
  Run(std::to_string(repeatCount));
}

void RepeatPlaybackDialog::OnAction() {
  // "0" is stored as 0, and a number beyond INT_MAX as INT_MAX.
  repeatCount = ReadDecimal(field_.Text(), INT_MAX);
  EndDialog(1);
}
