// The Extension Options dialog: lists the language profiles of the qConfig folder and creates,
// clones, edits and deletes them; every change is written to the profile file at once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editor/shell/dialogs/DeletableList.h"
#include "editor/shell/dialogs/HelpDialog.h"
#include "platform/kit/Control.h"
#include "platform/kit/Edit.h"

class DocumentType;
class DocumentTypeTable;
class MainStatusBar;

class ExtensionOptionsDialog : public HelpDialog {
 public:
  static constexpr int kResource = 2600;
  static constexpr int kHelpId = 70;
  static constexpr int kExtensionLimit = 3;
  enum class Form { kNew, kChange };

  // Loads the profiles and fills the list; the table (may be null) drops the types changed.
  ExtensionOptionsDialog(kit::Window* owner, MainStatusBar* statusBar, DocumentTypeTable* table);
  ~ExtensionOptionsDialog() override;

  bool Changed() const { return changed_; }
  void LoadProfiles();
  void FillList();
  DocumentType* FindRecord(const char* extension);
  const std::vector<std::unique_ptr<DocumentType>>& Records() const { return records_; }

 protected:
  // Runs the New or Edit form on the record; true when it ended with OK.
  virtual bool RunEditor(DocumentType& record, Form form);

 private:
  void ReportError(const char* text);
  void UpdateButtons();
  void ShowDescription();
  DocumentType* RecordAt(int index);
  // For New and Clone: the typed extension in capitals, and the line it already has (or -1);
  // false when nothing was typed or the user keeps the old profile.
  bool TypedExtension(std::string& extension, int& existing);
  // A saved record joins the list and the array, in place of the one it replaces.
  void AddRecord(std::unique_ptr<DocumentType> record, int replacedLine);
  void DropFromTable(const char* extension);

  win::LRESULT OnExtensionChange(const kit::Event&);
  win::LRESULT OnSelect(const kit::Event&);
  win::LRESULT OnNew(const kit::Event&);
  win::LRESULT OnClone(const kit::Event&);
  win::LRESULT OnEdit(const kit::Event&);
  win::LRESULT OnDelete(const kit::Event&);

  MainStatusBar* statusBar_;
  DocumentTypeTable* table_;
  bool changed_ = false;
  std::vector<std::unique_ptr<DocumentType>> records_;
  kit::Edit extension_;
  kit::StaticText description_;
  DeletableList list_;
  kit::Button new_;
  kit::Button clone_;
  kit::Button edit_;
  kit::Button delete_;
};
