// Filter Options: the nine file-name filters the file dialogs offer before (or instead of)
// the default ones.
#pragma once

#include <array>
#include <memory>

#include "editor/shell/dialogs/HelpDialog.h"
#include "platform/kit/Control.h"
#include "platform/kit/Edit.h"

class DialogFrame;
class EditorOptions;

class FilterOptionsDialog : public HelpDialog {
 public:
  static constexpr int kResource = 2700;
  static constexpr int kHelpId = 65;
  static constexpr int kFilterLimit = 80;
  static constexpr int kFilters = 9;
  static constexpr const char* kExample = "Example Filter (*.x,*,xx,*.xxx) |*.x;*.xx;*.xxx|";

  // Runs modally; Result() is 1 after Update.
  FilterOptionsDialog(DialogFrame& frame, EditorOptions& options);
  ~FilterOptionsDialog() override;

 private:
  win::LRESULT OnUpdateClicked(const kit::Event&);
  win::LRESULT OnExampleClicked(const kit::Event&);
  void Apply();
  void OnExample();

  DialogFrame& frame_;
  EditorOptions& options_;
  std::array<std::unique_ptr<kit::Edit>, kFilters> filters_;
  kit::Button update_;
  kit::Button example_;
  kit::CheckBox useDefaults_;
};
