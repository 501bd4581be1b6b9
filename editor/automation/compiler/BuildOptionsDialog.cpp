#include "editor/automation/compiler/BuildOptionsDialog.h"

#include "editor/automation/tools/ToolDialogs.h"
#include "editor/automation/tools/ToolOptionsDialog.h"
#include "editor/commands/context/CommandContext.h"
#include "editor/document/helpers/FileHelpers.h"
#include "editor/document/helpers/MessageBoxes.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/helpers/WaitCursor.h"
#include "editor/shell/status/ReportStatus.h"
#include "platform/win/Gui.h"

namespace {

constexpr int kNoStdErr = 4168;
constexpr int kDebugDisplay = 4162;
constexpr char kNotLocated[] =
    "Vexa could not locate the '%s' file. If the file name is correct, make\n"
    "sure the file is located in PATH statement of the 'AUTOEXEC.BAT' or\n"
    "make sure this file it is located in the same directory as the source file\n"
    "being compiled or built.\n\nHas the file been entered correctly?";

}  // namespace

BuildOptionsDialog::BuildOptionsDialog(kit::Window* owner, int resourceId, int helpId)
    : HelpDialog(owner, resourceId, helpId, true),
      vexaFile_(this, kVexaFile),
      otherFile_(this, kOtherFile),
      runFile_(this, kRunFile),
      debug_(this, kDebug),
      maximized_(this, kMaximized),
      normal_(this, kNormal),
      minimized_(this, kMinimized),
      hidden_(this, kHidden),
      command_(this, kCommand),
      capture_(this, kCaptureError) {
  command_.SetLimit(255);
  runFile_.SetLimit(255);
}

kit::CheckBox& BuildOptionsDialog::Box(int id) {
  switch (id) {
    case kVexaFile:
      return vexaFile_;
    case kOtherFile:
      return otherFile_;
    case kDebug:
      return debug_;
    case kMaximized:
      return maximized_;
    case kNormal:
      return normal_;
    case kMinimized:
      return minimized_;
    case kHidden:
      return hidden_;
    default:
      return capture_;
  }
}

void BuildOptionsDialog::FillCommon(const std::string& runFile, int batchMode, int debug,
                                    int display) {
  savedRunFile_ = runFile;
  runFile_.SetText(runFile.c_str());
  vexaFile_.SetChecked(batchMode != 0);
  otherFile_.SetChecked(batchMode == 0);
  debug_.SetChecked(debug != 0);
  const int shown = display == 7   ? kMinimized
                    : display == 3 ? kMaximized
                    : display == 0 ? kHidden
                                   : kNormal;
  for (int id : {kMaximized, kNormal, kMinimized, kHidden}) Box(id).SetChecked(id == shown);
  stdErrFound_ = StdErrProgramFound();
}

bool BuildOptionsDialog::ReadDisplay(int debug, int& display) {
  if (debug && (minimized_.IsChecked() || hidden_.IsChecked())) {
    ReportStatus(ToolStatusBar(), TheMessageText().Load(kDebugDisplay), -1);
    display = 3;
    return false;
  }
  display = minimized_.IsChecked() ? 7 : hidden_.IsChecked() ? 0 : maximized_.IsChecked() ? 3 : 1;
  return true;
}

void BuildOptionsDialog::OnCaptureClick() {
  std::string text = command_.Text();
  const bool prefixed = text.rfind(kStdErrPrefix, 0) == 0;
  if (capture_.IsChecked() && !prefixed)
    text = kStdErrPrefix + text;
  else if (!capture_.IsChecked() && prefixed)
    text.erase(0, sizeof kStdErrPrefix - 1);
  command_.SetText(text.c_str());
}

bool BuildOptionsDialog::ValidateProgram(const std::string& text, bool stdErrAsBox) {
  if (text.rfind(kStdErrPrefix, 0) == 0) {
    if (!stdErrFound_) {
      if (stdErrAsBox)
        MessageBoxFor(Handle(), TheMessageText().Load(kNoStdErr), "Vexa Error",
                      win::MB_OK | win::MB_ICONSTOP);
      else
        ReportStatus(ToolStatusBar(), TheMessageText().Load(kNoStdErr), -1);
      return false;
    }
    return true;
  }
  std::string word = text.substr(0, text.find(' '));
  bool found = false;
  {
    WaitCursorScope wait;
    found = FindProgramOnPath(word) != 0;
  }
  if (found) return true;
  AlertBeep(16);
  std::string question = kNotLocated;
  question.replace(question.find("%s"), 2, word);
  return MessageBoxFor(Handle(), question.c_str(), "Vexa Error",
                       win::MB_YESNO | win::MB_ICONQUESTION) == win::IDYES;
}

void BuildOptionsDialog::SelectAndFocus(kit::Edit& field) {
  field.SetFocus();
  field.SelectAll();
}

int BuildOptionsDialog::OnControlNotify(int id, int code, win::HWND control) {
  if (code == win::BN_CLICKED && (id == kVexaFile || id == kOtherFile)) {
    OnRunFileMode();
    return 1;
  }
  if (code == win::BN_CLICKED && id == kCaptureError) {
    OnCaptureClick();
    return 1;
  }
  return HelpDialog::OnControlNotify(id, code, control);
}
