// The Compiler Options dialog (1200): the run mode, debug and display of the compile, and
// the one installed command line, typed with SAMPLE standing for the compiled file.
#pragma once

#include "editor/automation/compiler/BuildOptionsDialog.h"
#include "editor/shell/dialogs/DeletableList.h"

class CompilerSupport;

class CompilerOptionsDialog : public BuildOptionsDialog {
 public:
  static constexpr int kResource = 1200;
  static constexpr int kHelpId = 61;
  enum : int { kList = 1215, kAdd = 2001, kDelete = 2002, kUpdate = 91 };

  CompilerOptionsDialog(kit::Window* owner, CompilerSupport& compiler);

  DeletableList2& List() { return list_; }
  void OnCommandChange();
  void OnListSelect();
  void OnAdd();
  void OnUpdate();
  void OnDelete();
  int OnOk() override;

 protected:
  void OnRunFileMode() override;
  int OnCommand(int id) override;
  int OnControlNotify(int id, int code, win::HWND control) override;

 private:
  win::LRESULT OnDeleteItem(const kit::Event&);
  void Fill();
  void ClearForm();
  void Fail(const char* text);

  CompilerSupport& compiler_;
  DeletableList2 list_;
  kit::Button add_, delete_, update_;
};

// Runs the dialog; the command line is put back as it was when it is cancelled.
bool ShowCompilerOptions(kit::Window* owner, CompilerSupport& compiler);
