// The Tool Options dialog (1700): adds, changes and deletes the tools of the Tools menu.
// Every Add, Update and Delete changes the list at once; there is no OK.
#pragma once

#include <string>

#include "editor/automation/runner/RunRequest.h"
#include "editor/shell/dialogs/DeletableList.h"
#include "editor/shell/dialogs/HelpDialog.h"
#include "platform/kit/Control.h"
#include "platform/kit/Edit.h"

// Forward declared because the dialog only refers to the list here; code that calls into it needs
// its own header.
class ToolList;

class ToolOptionsDialog : public HelpDialog {
 public:
  static constexpr int kResource = 1700;
  static constexpr int kHelpId = 58;
  // The underlying type is fixed to int, so these ids pass without a cast to Field, Box,
  // OnKindClick and OnCommand, which take plain ints.
  enum : int {
    kList = 1701,
    kFind = 1101,
    kAdd = 2001,
    kUpdate = 91,
    kDelete = 2002,
    kDos = 1710,
    kWindows = 1711,
    kCommandLine = 1712,
    kProgram = 1709,
    kMenuText = 1702,
    kArguments = 1703,
    kDirectory = 1704,
    kRunNormal = 1214,
    kRunHidden = 1212,
    kRunMinimized = 1210,
    kRunMaximized = 1211,
    kCaptureOutput = 1707,
    kCaptureError = 1207,
    kAskArguments = 1706,
    kSaveFirst = 1713,
  };

  // The dialog keeps a reference to the caller's list, not a copy, so the list must outlive it.
  ToolOptionsDialog(kit::Window* owner, ToolList& tools);

  bool Changed() const { return changed_; }
  DeletableList& List() { return list_; }
  // A reference leaves no way to answer "no such control", so pass only the id of an edit field:
  // kProgram, kMenuText, kArguments or kDirectory.
  kit::Edit& Field(int id);
  kit::CheckBox& Box(int id);

  void FillList();
  void ClearFields();
  void UpdateButtons();
  void OnListSelect();
  void OnKindClick(int id);
  bool ReadFields(RunRequest& tool);
  void OnAdd();
  void OnUpdate();
  void OnDelete();

 protected:
  int OnCommand(int id) override;
  int OnControlNotify(int id, int code, win::HWND control) override;

 private:
  win::LRESULT OnDeleteItem(const kit::Event&);
  void OnFind();
  int IndexOf(const RunRequest* tool) const;
  void Refuse(int textId, kit::Edit& field);
  void CheckOnly(const std::initializer_list<int>& group, int checked);

  // Edits reach the caller's own object through this reference, so there is no untouched original
  // to fall back on.
  ToolList& tools_;
  std::string savedProgram_;
  // Starts false for each new dialog; callers can read it only through Changed().
  bool changed_ = false;
  DeletableList list_;
  kit::Button add_, update_, delete_;
  kit::Edit program_, menuText_, arguments_, directory_;
  kit::RadioButton dos_, windows_, commandLine_;
  kit::RadioButton normal_, hidden_, minimized_, maximized_;
  kit::CheckBox captureOutput_, captureError_, askArguments_, saveFirst_;
};

// "qStdErr" on the PATH or beside the program.
bool StdErrProgramFound();
