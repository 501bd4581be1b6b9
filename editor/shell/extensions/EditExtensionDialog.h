// The Edit/New Extension dialog: one document type's characters, comment tokens, delimiters,
// case flag and keyword list, checked so the special characters stay apart, and written into
// the record on OK.
#pragma once

#include "editor/shell/dialogs/DeletableList.h"
#include "editor/shell/dialogs/HelpDialog.h"
#include "platform/kit/Control.h"
#include "platform/kit/Edit.h"

class DocumentType;
class MainStatusBar;

class EditExtensionDialog : public HelpDialog {
 public:
  static constexpr int kResource = 2800;

  ~EditExtensionDialog() override;

  bool Confirmed() const { return confirmed_; }

  virtual int OnOK();
  virtual int OnAddKeyword();
  virtual int OnDeleteKeyword();
  virtual int OnUpdateKeyword();
  virtual int OnImport() { return 1; }
  virtual int OnKeywordSelect();
  // The checks of the characters against each other and the delimiters; when they pass, the
  // record takes every field and the keyword list.
  virtual bool ValidateDelimiters();

 protected:
  EditExtensionDialog(kit::Window* owner, DocumentType& record, MainStatusBar* statusBar,
                      const char* caption, int helpId, bool newForm);
  int OnOk() override { return OnOK(); }
  DeletableList& KeywordList() { return keywords_; }
  void ReportError(const char* text);

 private:
  void Fill();
  // Reports 2941 or 2940 for the field (all of it, or the one character at position).
  bool Refuse(kit::Edit& field, int message, const char* name, int position = -1);
  void RemoveSelectedKeyword();

  win::LRESULT OnFieldChange(const kit::Event&);
  win::LRESULT OnKeywordChange(const kit::Event&);
  win::LRESULT OnKeywordSelectEvent(const kit::Event&);
  win::LRESULT OnAddClick(const kit::Event&);
  win::LRESULT OnDeleteClick(const kit::Event&);
  win::LRESULT OnUpdateClick(const kit::Event&);
  win::LRESULT OnImportClick(const kit::Event&);

  DocumentType& record_;
  MainStatusBar* statusBar_;
  bool newForm_;
  bool confirmed_ = false;
  kit::StaticText extension_;
  kit::Edit preprocessor_;
  kit::Edit description_;
  kit::Edit quote_;
  kit::Edit literal_;
  kit::Edit lineComment_;
  kit::Edit commentStart_;
  kit::Edit commentEnd_;
  kit::Edit delimiters_;
  kit::Edit prefix_;
  kit::Edit postfix_;
  kit::Edit keyword_;
  DeletableList keywords_;
  kit::CheckBox ignoreCase_;
  kit::Button add_;
  kit::Button delete_;
  kit::Button update_;
  kit::Button import_;
  kit::Button ok_;
};

class ChangeExtensionDialog : public EditExtensionDialog {
 public:
  static constexpr int kHelpId = 72;
  ChangeExtensionDialog(kit::Window* owner, DocumentType& record, MainStatusBar* statusBar);
};

class NewExtensionDialog : public EditExtensionDialog {
 public:
  static constexpr int kHelpId = 71;
  NewExtensionDialog(kit::Window* owner, DocumentType& record, MainStatusBar* statusBar);
  int OnImport() override { return ImportKeywordFile(); }
  // Replaces the keyword list by the lines of a keyword definition file.
  int ImportKeywordFile();
  // The same from a named file; false when it cannot be opened.
  bool ImportKeywordsFrom(const char* path);
};
