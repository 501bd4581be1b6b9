// The DOS Command Line dialog (3000): the command and its folder, each with a history
// (VexaArg.his, VexaDir.his); the last ones come back at the next opening in a run.
#pragma once

#include <string>

#include "editor/automation/runner/RunRequest.h"
#include "editor/shell/dialogs/HelpDialog.h"
#include "editor/shell/dialogs/HistoryCombo.h"
#include "platform/kit/Control.h"

class DosCommandDialog : public HelpDialog {
 public:
  static constexpr int kResource = 3000;
  static constexpr int kHelpId = 76;
  enum : int { kProgram = 1708, kArguments = 3001, kDirectory = 3002, kRun = 1801, kFind = 1101 };

  DosCommandDialog(kit::Window* owner, RunRequest& request, const char* caption);

  HistoryCombo& Arguments() { return arguments_; }
  HistoryCombo& Directory() { return directory_; }
  bool RunEnabled();
  int OnRun();

  // What the next opening in this run shows.
  static std::string& LastArguments();
  static std::string& LastDirectory();

 protected:
  int OnCommand(int id) override;
  int OnCancel() override;

 private:
  win::LRESULT OnEdit(const kit::Event&);
  win::LRESULT OnSelect(const kit::Event&);
  void UpdateRunButton();
  void RememberDirectory();
  int OnFind();

  RunRequest& request_;
  kit::StaticText program_;
  HistoryCombo arguments_;
  HistoryCombo directory_;
  kit::Button run_;
};
