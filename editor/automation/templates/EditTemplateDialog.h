// The template editor: one set's description, its two flags and its keyword templates. OK
// writes them into the set; saving the set is the caller's.
#pragma once

#include <memory>
#include <vector>

#include "editor/automation/templates/TemplateSet.h"
#include "editor/shell/dialogs/DeletableList.h"
#include "editor/shell/dialogs/HelpDialog.h"
#include "platform/kit/Control.h"
#include "platform/kit/Edit.h"

class MainStatusBar;

class EditTemplateDialog : public HelpDialog {
 public:
  static constexpr int kResource = 3600;
  static constexpr int kHelpId = 82;

  // Builds and fills the dialog over the set; RunModal then answers 1 after OK.
  EditTemplateDialog(kit::Window* owner, TemplateSet& set, MainStatusBar* statusBar);
  ~EditTemplateDialog() override;

  bool Confirmed() const { return confirmed_; }
  bool Changed() const { return changed_; }
  // The text of a template's list item: the keyword in ten places, a tab, the expansion.
  static std::string ItemText(const TemplateRecord& record);

  virtual int OnOK();
  virtual int OnAdd();
  virtual int OnDelete();
  virtual int OnUpdate();
  virtual int OnSelect();
  virtual bool Validate() { return true; }

 protected:
  EditTemplateDialog(kit::Window* owner, TemplateSet& set, MainStatusBar* statusBar,
                     const char* caption, int helpId);
  int OnOk() override { return OnOK(); }

 private:
  void Fill();
  void UpdateButtons();
  // Empties both fields and the selection after a change of the list; Add, Delete and Update
  // wait for new input.
  void ClearForNext();
  void ReportError(const char* text);
  void AddItem(std::unique_ptr<TemplateRecord> record);
  void RemoveItem(int index);
  TemplateRecord* RecordAt(int index);

  win::LRESULT OnFieldChange(const kit::Event&);
  win::LRESULT OnSelectEvent(const kit::Event&);
  win::LRESULT OnAddClick(const kit::Event&);
  win::LRESULT OnDeleteClick(const kit::Event&);
  win::LRESULT OnUpdateClick(const kit::Event&);
  win::LRESULT OnDeleteKey(const kit::Event&);

  TemplateSet& set_;
  MainStatusBar* statusBar_;
  kit::CheckBox ignoreCase_;
  kit::Edit keyword_;
  kit::Edit body_;
  DeletableList list_;
  kit::Edit description_;
  kit::Button add_;
  kit::Button delete_;
  kit::Button update_;
  kit::CheckBox useDefaults_;
  bool changed_ = false;
  bool confirmed_ = false;
  // The private copies the list items point at.
  std::vector<std::unique_ptr<TemplateRecord>> records_;
};

class NewTemplateDialog : public EditTemplateDialog {
 public:
  static constexpr int kHelpId = 81;
  NewTemplateDialog(kit::Window* owner, TemplateSet& set, MainStatusBar* statusBar);
};
