/*
 * Lets the user adjust the folder and arguments of one request before it runs. The constructor
 * fills the fields from the request, and OnRun writes them back once the folder passes its check.
 * Any other command goes to HelpDialog.
 */
#include "editor/automation/tools/ProgramArgumentsDialog.h"

#include <filesystem>
#include <system_error>

#include "editor/automation/tools/ToolDialogs.h"
#include "editor/commands/context/CommandContext.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/shell/status/ReportStatus.h"
#include "platform/win/Gui.h"

namespace {

constexpr int kNoDirectory = 4128;
constexpr int kLimit = 255;

}  // namespace

ProgramArgumentsDialog::ProgramArgumentsDialog(kit::Window* owner, RunRequest& request)
    : HelpDialog(owner, kResource, kHelpId, true),
      request_(request),
      program_(this, kProgram),
      directory_(this, kDirectory),
      arguments_(this, kArguments) {
  program_.SetText(request.program.c_str());
  directory_.SetLimit(kLimit);
  arguments_.SetLimit(kLimit);
  directory_.SetText(request.directory.c_str());
  arguments_.SetText(request.arguments.c_str());
  arguments_.SetFocus();
}

int ProgramArgumentsDialog::OnRun() {
  const std::string directory = directory_.Text();
  // An empty folder passes this check. A refused one returns before the request is touched, so it
  // keeps its former texts while the dialog stays open for another try.
  if (MissingDirectory(directory)) {
    ReportStatus(ToolStatusBar(), TheMessageText().Load(kNoDirectory), -1);
    directory_.SetFocus();
    return 1;
  }
  request_.directory = CutText(directory.c_str(), RunRequest::kTextLength);
  request_.arguments = CutText(arguments_.Text().c_str(), RunRequest::kTextLength);
  EndDialog(win::IDOK);
  return 1;
}

int ProgramArgumentsDialog::OnCommand(int id) {
  if (id == kRun) return OnRun();
  return HelpDialog::OnCommand(id);
}
