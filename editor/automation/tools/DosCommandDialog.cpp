/*
 * Shows a form for a command and a folder and copies both into the caller's RunRequest when Run is
 * accepted. Two static strings carry the last texts from one opening to the next within the
 * process. Run stores the command and the folder there; Cancel stores the folder alone. Edits in
 * either combo make the Run button follow the command text.
 */
#include "editor/automation/tools/DosCommandDialog.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "editor/automation/tools/ToolDialogs.h"
#include "editor/commands/context/CommandContext.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/shell/status/ReportStatus.h"
#include "platform/win/Gui.h"
#include "platform/win/commdlg/CommonDialogs.h"

namespace {

constexpr int kSelectFile = 2927;
constexpr int kNoDirectory = 4128;
constexpr int kLimit = 255;
// Description and pattern alternate, each ended by a null, and an empty string ends the list. The
// inner nulls are why this is a char array passed by pointer.
constexpr char kExecutables[] = "Executable Files (*.exe)\0*.exe\0All Files (*.*)\0*\0\0";

}  // namespace

// Returns a reference, so callers assign through it to change what the next opening shows.
std::string& DosCommandDialog::LastArguments() {
  static std::string last;
  return last;
}

std::string& DosCommandDialog::LastDirectory() {
  static std::string last;
  return last;
}

DosCommandDialog::DosCommandDialog(kit::Window* owner, RunRequest& request, const char* caption)
    : HelpDialog(owner, kResource, kHelpId, true),
      request_(request),
      program_(this, kProgram),
      arguments_(this, kArguments, "VexaArg.his"),
      directory_(this, kDirectory, "VexaDir.his"),
      run_(this, kRun) {
  SetText(caption ? caption : request.DisplayText().c_str());
  program_.SetText(request.program.c_str());
  arguments_.LimitText(kLimit);
  directory_.LimitText(kLimit);
  arguments_.SetText(LastArguments().c_str());
  // Applies to the first opening and also after RememberDirectory has stored an empty text.
  if (LastDirectory().empty()) LastDirectory() = CurrentDirectory();
  directory_.SetText(LastDirectory().c_str());
  for (HistoryCombo* combo : {&arguments_, &directory_}) {
    combo->BindEditChange(this, &DosCommandDialog::OnEdit);
    combo->BindSelectionChange(this, &DosCommandDialog::OnSelect);
  }
  // The remembered command may be empty, as at the first opening, and then Run starts disabled.
  UpdateRunButton();
  arguments_.SetFocus();
}

bool DosCommandDialog::RunEnabled() { return win::IsWindowEnabled(run_.Handle()) != 0; }

win::LRESULT DosCommandDialog::OnEdit(const kit::Event&) {
  UpdateRunButton();
  return 0;
}

win::LRESULT DosCommandDialog::OnSelect(const kit::Event&) {
  run_.Enable();
  return 0;
}

void DosCommandDialog::UpdateRunButton() {
  if (arguments_.GetText().empty())
    run_.Disable();
  else
    run_.Enable();
}

void DosCommandDialog::RememberDirectory() {
  // As the dialog always did: a command equal to the remembered folder forgets the folder.
  const std::string arguments = arguments_.GetText();
  LastDirectory() = arguments == LastDirectory() ? std::string() : directory_.GetText();
}

int DosCommandDialog::OnRun() {
  const std::string directory = directory_.GetText();
  // The folder is checked before anything is stored, so a refused Run leaves the request, the
  // histories and the remembered texts as they were, and the dialog stays open.
  if (MissingDirectory(directory)) {
    ReportStatus(ToolStatusBar(), TheMessageText().Load(kNoDirectory), -1);
    directory_.SetFocus();
    return 1;
  }
  request_.arguments = CutText(arguments_.GetText().c_str(), RunRequest::kTextLength);
  request_.directory = CutText(directory.c_str(), RunRequest::kTextLength);
  arguments_.AddToHistory(request_.arguments);
  if (!directory.empty()) directory_.AddToHistory(directory);
  LastArguments() = request_.arguments;
  RememberDirectory();
  EndDialog(win::IDOK);
  return 1;
}

int DosCommandDialog::OnFind() {
  ReportStatus(ToolStatusBar(), TheMessageText().Format(kSelectFile, "EXE", "loaded."), 0);
  std::string chosen;
  if (ChooseFileToOpen(Handle(), "Find Executable", kExecutables, chosen)) {
    arguments_.SetText(chosen.c_str());
    arguments_.SetFocus();
    // Refreshes the button directly, without relying on the combo to report a text that was set by
    // code.
    UpdateRunButton();
  }
  return 1;
}

int DosCommandDialog::OnCommand(int id) {
  if (id == kRun) return OnRun();
  if (id == kFind) return OnFind();
  return HelpDialog::OnCommand(id);
}

int DosCommandDialog::OnCancel() {
  RememberDirectory();
  return HelpDialog::OnCancel();
}
