// The Macro Options dialog (3300): edits the macro menu's list of entries in place.
#pragma once

#include <memory>
#include <string>

#include "editor/shell/dialogs/HelpDialog.h"
#include "platform/kit/Control.h"
#include "platform/kit/Edit.h"

class DeletableList;
class MacroMenu;
struct MacroMenuEntry;

class MacroOptionsDialog : public HelpDialog {
 public:
  static constexpr int kResource = 3300;
  static constexpr int kHelpId = 59;
  static constexpr int kList = 3301;
  static constexpr int kFileField = 3302;
  static constexpr int kTextField = 1702;
  static constexpr int kFindButton = 1101;
  static constexpr int kAddButton = 2001;
  static constexpr int kUpdateButton = 91;
  static constexpr int kDeleteButton = 2002;

  // Builds the dialog and runs it modally on the menu's live list.
  MacroOptionsDialog(win::HWND owner, MacroMenu& menu);
  ~MacroOptionsDialog() override;

  bool Changed() const { return changed_; }

 private:
  void ClearFields();
  void UpdateButtons();
  // The fields into an entry; false (after 4158) when the file cannot be found.
  bool ReadFields(MacroMenuEntry& entry);
  void Report(const char* text, int beepKind);
  win::LRESULT OnFieldChange(const kit::Event&);
  win::LRESULT OnSelect(const kit::Event&);
  win::LRESULT OnAdd(const kit::Event&);
  win::LRESULT OnUpdate(const kit::Event&);
  win::LRESULT OnDelete(const kit::Event&);
  win::LRESULT OnDeleteKey(const kit::Event&);
  win::LRESULT OnFind(const kit::Event&);
  void DeleteSelected();

  MacroMenu* menu_;
  std::unique_ptr<DeletableList> list_;
  std::unique_ptr<kit::Edit> file_;
  std::unique_ptr<kit::Edit> text_;
  std::unique_ptr<kit::Button> find_;
  std::unique_ptr<kit::Button> add_;
  std::unique_ptr<kit::Button> update_;
  std::unique_ptr<kit::Button> delete_;
  bool changed_ = false;
};
