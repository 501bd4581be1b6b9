// The Template Options dialog: lists the template sets by name and creates, edits and deletes
// them; every confirmed change is written to the set's file at once.
#pragma once

#include <string>

#include "editor/shell/dialogs/DeletableList.h"
#include "editor/shell/dialogs/HelpDialog.h"
#include "platform/kit/Control.h"
#include "platform/kit/Edit.h"

class MainStatusBar;
class TemplateSet;
class TemplateSetList;

class TemplateOptionsDialog : public HelpDialog {
 public:
  static constexpr int kResource = 3500;
  static constexpr int kHelpId = 69;
  static constexpr int kNameLimit = 3;

  // Builds and fills the dialog; RunModal answers 1 after OK.
  TemplateOptionsDialog(kit::Window* owner, TemplateSetList& sets, MainStatusBar* statusBar);
  ~TemplateOptionsDialog() override;

  bool Changed() const { return changed_; }
  void FillList();

 protected:
  // Runs the template editor (New or Edit form) on the set; true when it was confirmed.
  virtual bool RunEditor(TemplateSet& set, bool creating);

 private:
  void ReportError(const char* text);
  void UpdateNewButton();
  void ShowDescription();
  // The set an item stands for (its item data), or null.
  TemplateSet* SetAt(int index);

  win::LRESULT OnNameChange(const kit::Event&);
  win::LRESULT OnSelect(const kit::Event&);
  win::LRESULT OnNew(const kit::Event&);
  win::LRESULT OnEdit(const kit::Event&);
  win::LRESULT OnDelete(const kit::Event&);

  MainStatusBar* statusBar_;
  TemplateSetList& sets_;
  kit::Edit name_;
  kit::StaticText description_;
  DeletableList list_;
  kit::Button new_;
  kit::Button edit_;
  kit::Button delete_;
  bool changed_ = false;
};
