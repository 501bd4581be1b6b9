// The Program Arguments dialog (1800): a tool that asks for its arguments shows its program,
// folder and arguments before it runs; Run puts the two texts back into the request.
#pragma once

#include "editor/automation/runner/RunRequest.h"
#include "editor/shell/dialogs/HelpDialog.h"
#include "platform/kit/Control.h"
#include "platform/kit/Edit.h"

class ProgramArgumentsDialog : public HelpDialog {
 public:
  static constexpr int kResource = 1800;
  static constexpr int kHelpId = 77;
  enum : int { kProgram = 1708, kDirectory = 1704, kArguments = 1703, kRun = 1801 };

  ProgramArgumentsDialog(kit::Window* owner, RunRequest& request);

  kit::Edit& Directory() { return directory_; }
  kit::Edit& Arguments() { return arguments_; }
  int OnRun();

 protected:
  int OnCommand(int id) override;

 private:
  RunRequest& request_;
  kit::StaticText program_;
  kit::Edit directory_;
  kit::Edit arguments_;
};
