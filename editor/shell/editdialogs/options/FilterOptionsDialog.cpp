/*
 * Edits the file-name filters and the flag for the default ones, copying them from the options
 * into the fields at the start and back only on Update. The constructor runs the dialog as its
 * last step. The Example button leaves the options alone: it offers a sample filter through the
 * editor's clipboard and says so in the status bar.
 */
#include "editor/shell/editdialogs/options/FilterOptionsDialog.h"

#include "editor/document/clipboard/EditorClipboard.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/shell/editdialogs/DialogFrame.h"
#include "editor/shell/status/ReportStatus.h"

namespace {

constexpr int kFirstFilter = 2701;
constexpr int kExampleInClipboard = 2924;
constexpr int kWholeLines = 1;

}  // namespace

FilterOptionsDialog::FilterOptionsDialog(DialogFrame& frame, EditorOptions& options)
    : HelpDialog(frame.DialogOwner(), kResource, kHelpId, true),
      frame_(frame),
      options_(options),
      update_(this, 91),
      example_(this, 2711),
      useDefaults_(this, 2710) {
  for (int i = 0; i < kFilters; ++i) {
    // The fields have consecutive control ids, 2701 to 2709 for filters 0 to 8, so the template
    // must keep them in that order.
    filters_[i] = std::make_unique<kit::Edit>(this, kFirstFilter + i);
    filters_[i]->SetLimit(kFilterLimit);
    filters_[i]->SetText(options_.filters[i].c_str());
  }
  update_.BindClick(this, &FilterOptionsDialog::OnUpdateClicked);
  example_.BindClick(this, &FilterOptionsDialog::OnExampleClicked);
  useDefaults_.SetChecked(options_.useDefaults != 0);
  RunModal();
}

FilterOptionsDialog::~FilterOptionsDialog() = default;

win::LRESULT FilterOptionsDialog::OnUpdateClicked(const kit::Event&) {
  Apply();
  return 1;
}

win::LRESULT FilterOptionsDialog::OnExampleClicked(const kit::Event&) {
  OnExample();
  return 1;
}

void FilterOptionsDialog::Apply() {
  // The text is cut to the 80 characters the field was limited to, so a stored filter cannot be
  // longer whatever the control returns.
  for (int i = 0; i < kFilters; ++i)
    options_.filters[i] = filters_[i]->Text().substr(0, kFilterLimit);
  options_.useDefaults = useDefaults_.IsChecked() ? 1 : 0;
  EndDialog(1);
}

void FilterOptionsDialog::OnExample() {
  if (EditorClipboard* clipboard = frame_.Clipboard()) clipboard->Put(kExample, kWholeLines);
  ReportStatus(frame_.StatusBar(), TheMessageText().Load(kExampleInClipboard), 64);
}
