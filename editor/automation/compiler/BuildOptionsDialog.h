// What the Compiler Options and Project Options dialogs share: the run mode and its run
// file, the debug box, the display of the console, the command line with its standard-error
// box, and the check that a command's program can be found.
#pragma once

#include <string>

#include "editor/shell/dialogs/HelpDialog.h"
#include "platform/kit/Control.h"
#include "platform/kit/Edit.h"

class BuildOptionsDialog : public HelpDialog {
 public:
  enum : int {
    kCommand = 1203,
    kRunFile = 1204,
    kDebug = 1205,
    kCaptureError = 1207,
    kVexaFile = 1208,
    kOtherFile = 1209,
    kMinimized = 1210,
    kMaximized = 1211,
    kHidden = 1212,
    kNormal = 1214,
  };
  static constexpr char kStdErrPrefix[] = "qStdErr ";

  BuildOptionsDialog(kit::Window* owner, int resourceId, int helpId);

  kit::Edit& Command() { return command_; }
  kit::Edit& RunFile() { return runFile_; }
  kit::CheckBox& Box(int id);
  void OnCaptureClick();

 protected:
  // The settings into the controls.
  void FillCommon(const std::string& runFile, int batchMode, int debug, int display);
  // The display mode of the radios into display; false (4162, display 3) when it cannot be
  // used with debug.
  bool ReadDisplay(int debug, int& display);
  // True when the command may be used; stdErrAsBox: a missing qStdErr is told in a box.
  bool ValidateProgram(const std::string& text, bool stdErrAsBox);
  void SelectAndFocus(kit::Edit& field);
  int OnControlNotify(int id, int code, win::HWND control) override;
  virtual void OnRunFileMode() = 0;

  std::string savedRunFile_;
  bool stdErrFound_ = false;
  kit::RadioButton vexaFile_, otherFile_;
  kit::Edit runFile_;
  kit::CheckBox debug_;
  kit::RadioButton maximized_, normal_, minimized_, hidden_;
  kit::Edit command_;
  kit::CheckBox capture_;
};
