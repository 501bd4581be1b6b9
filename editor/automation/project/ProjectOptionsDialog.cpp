/*
 * Edits a project's run settings straight in the ProjectSupport it was given. The constructor
 * fills the controls and then applies the run mode, which enables the fields of that mode and
 * swaps their text. Update checks the field that belongs to the chosen mode before storing it, and
 * a rejected value gets the focus while the dialog stays open.
 */
#include "editor/automation/project/ProjectOptionsDialog.h"

#include <string>

#include "editor/automation/project/ProjectSupport.h"
#include "editor/document/helpers/MessageBoxes.h"
#include "editor/document/helpers/MessageText.h"
#include "platform/win/Gui.h"

namespace {

constexpr int kBadCommand = 4130;

}  // namespace

ProjectOptionsDialog::ProjectOptionsDialog(kit::Window* owner, ProjectSupport& project)
    : BuildOptionsDialog(owner, kResource, kHelpId), project_(project) {
  FillCommon(project.runFile, project.batchMode, project.debug, project.display);
  OnRunFileMode();
}

void ProjectOptionsDialog::OnRunFileMode() {
  if (vexaFile_.IsChecked()) {
    command_.Enable();
    debug_.Enable();
    // Kept because the field is about to show the fixed batch name.
    savedRunFile_ = runFile_.Text();
    runFile_.SetText(ProjectSupport::kBatchName);
    runFile_.Disable();
    const std::string preview = project_.CommandPreview();
    command_.SetText(preview.c_str());
    SelectAndFocus(command_);
    capture_.Enable();
    // The box mirrors the command line: checked only when the preview begins with kStdErrPrefix.
    capture_.SetChecked(preview.rfind(kStdErrPrefix, 0) == 0);
  } else {
    command_.Disable();
    capture_.SetChecked(false);
    capture_.Disable();
    runFile_.Enable();
    debug_.Disable();
    // A saved batch name is no run file of the user's, so the field then comes up empty.
    runFile_.SetText(savedRunFile_ == ProjectSupport::kBatchName ? "" : savedRunFile_.c_str());
    command_.SetText("");
    runFile_.SetFocus();
  }
}

void ProjectOptionsDialog::OnUpdate() {
  if (otherFile_.IsChecked()) {
    const std::string program = runFile_.Text();
    if (!ValidateProgram(program, false)) {
      SelectAndFocus(runFile_);
      return;
    }
    project_.SetRunFile(program.c_str());
  } else {
    const std::string typed = command_.Text();
    if (!ValidateProgram(typed, false)) {
      SelectAndFocus(command_);
      return;
    }
    // Text without the word "sample" has no place for the project file, so it is refused and the
    // stored command stays as it was.
    if (!project_.ParseCommandText(typed.c_str())) {
      MessageBoxFor(Handle(), TheMessageText().Load(kBadCommand), "Vexa Error",
                    win::MB_OK | win::MB_ICONSTOP);
      SelectAndFocus(command_);
      return;
    }
  }
  project_.wait = 1;
  project_.debug = debug_.IsChecked() ? 1 : 0;
  project_.batchMode = vexaFile_.IsChecked() ? 1 : 0;
  if (!ReadDisplay(project_.debug, project_.display)) return;
  EndDialog(win::IDOK);
}

int ProjectOptionsDialog::OnCommand(int id) {
  if (id == kUpdate) {
    OnUpdate();
    return 1;
  }
  return BuildOptionsDialog::OnCommand(id);
}

bool ShowProjectOptions(kit::Window* owner, ProjectSupport& project) {
  ProjectOptionsDialog dialog(owner, project);
  return dialog.RunModal() == win::IDOK;
}
