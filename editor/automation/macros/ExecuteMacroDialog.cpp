/*
 * Asks for a script line in a modal dialog and runs it through an EditorMacro. RunMacroCommand
 * builds the dialog, whose constructor returns only after the user has closed it; the button
 * handlers leave the line in the string behind LastMacroScript, and Accepted tells whether to go
 * on. RunMacroScriptLine then expands the variables, runs the script and turns the interpreter's
 * state into 1 or -1. The dialog object has to outlive the run, because its directory guard is
 * still in force then.
 */
#include "editor/automation/macros/ExecuteMacroDialog.h"

#include <sys/stat.h>

#include "editor/automation/macros/EditorMacro.h"
#include "editor/automation/macros/MacroFileDialog.h"
#include "editor/automation/macros/MacroRunGuard.h"
#include "editor/commands/context/CommandContext.h"
#include "editor/commands/location/CommandLineVariables.h"
#include "editor/document/files/DirectoryGuard.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/helpers/WaitCursor.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/shell/dialogs/HistoryCombo.h"

namespace {

constexpr int kFileNotOpened = 4164;
constexpr int kSelectFile = 2927;
constexpr int kScriptFailed = 2911;
constexpr std::size_t kLineLength = 256;

// The script is looked for as the run opens it: by its name from the current directory
// (the qScript folder while the dialog lives), or as a full name.
bool ScriptExists(const std::string& name) {
  struct stat info {};
  return !name.empty() && ::stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

// Returned by reference to one static string, so an assignment by a handler is still there after
// the dialog is gone and prefills the next one.
std::string& LastMacroScript() {
  static std::string line;
  return line;
}

ExecuteMacroDialog::ExecuteMacroDialog(win::HWND owner, CommandContext& context)
    : HelpDialog(owner, kResource, kHelpId, true), context_(&context) {
  script_ = std::make_unique<HistoryCombo>(this, kScriptField, "VexaMac.his");
  script_->BindSelectionChange(this, &ExecuteMacroDialog::OnSelectionChange);
  script_->BindEditChange(this, &ExecuteMacroDialog::OnEditChange);
  script_->LimitText(kTypedLimit);
  script_->SetText(LastMacroScript().c_str());
  script_->SetFocus();
  run_ = std::make_unique<kit::Button>(this, kRunButton);
  run_->BindClick(this, &ExecuteMacroDialog::OnRun);
  find_ = std::make_unique<kit::Button>(this, kFindButton);
  find_->BindClick(this, &ExecuteMacroDialog::OnFind);
  const EditorOptions* options = EditorOptions::Instance();
  const DynString* folder = options ? options->Folder(EditorOptions::kScriptFolder) : nullptr;
  // The guard must be in place before RunModal, since OnRun looks a relative script name up from
  // the current directory.
  guard_ = std::make_unique<DirectoryGuard>(folder ? folder->Text() : nullptr);
  UpdateRunButton();
  // The modal loop runs inside the constructor, so fields and bindings have to be complete above
  // this line.
  if (Handle()) RunModal();
}

ExecuteMacroDialog::~ExecuteMacroDialog() = default;

void ExecuteMacroDialog::Report(const char* text, int beepKind) {
  context_->Report(text, beepKind);
}

void ExecuteMacroDialog::UpdateRunButton() {
  if (script_->GetText().empty())
    run_->Disable();
  else
    run_->Enable();
}

win::LRESULT ExecuteMacroDialog::OnSelectionChange(const kit::Event&) {
  run_->Enable();
  return 0;
}

win::LRESULT ExecuteMacroDialog::OnEditChange(const kit::Event&) {
  UpdateRunButton();
  return 0;
}

win::LRESULT ExecuteMacroDialog::OnRun(const kit::Event&) {
  const std::string text = script_->GetText();
  if (text.empty()) {
    Report(TheMessageText().Format(kFileNotOpened, ""), -1);
    script_->SetFocus();
    return 1;
  }
  bool found = false;
  {
    WaitCursorScope wait;
    // Only the part before the first blank is the file: "build.mac 10 x" is looked up as
    // "build.mac". Without a blank, find gives npos and the whole text is taken.
    found = ScriptExists(text.substr(0, text.find(' ')));
  }
  if (!found) {
    Report(TheMessageText().Format(kFileNotOpened, text.c_str()), -1);
    script_->SetFocus();
    return 1;
  }
  // Stored before EndDialog, because the caller reads the line from here once the dialog has
  // closed.
  LastMacroScript() = text;
  script_->AddToHistory(text);
  accepted_ = true;
  EndDialog(1);
  return 1;
}

win::LRESULT ExecuteMacroDialog::OnFind(const kit::Event&) {
  Report(TheMessageText().Format(kSelectFile, "macro", "loaded."), 0);
  std::string path;
  if (!AskMacroFileName(Handle(), false, "Load Macro", kScriptFilter, path)) return 1;
  // A found path is kept at once, even if the dialog is cancelled later. It is cut to 255
  // characters, one less than the line buffer of the run.
  LastMacroScript() = path.substr(0, kLineLength - 1);
  script_->SetText(LastMacroScript().c_str());
  script_->SetFocus();
  script_->LimitText(kFoundLimit);
  UpdateRunButton();
  return 1;
}

int RunMacroScriptLine(CommandContext& context, ToolList* tools, const std::string& typed) {
  char line[kLineLength];
  ExpandCommandLine(line, sizeof line, typed.c_str(), VariableValues::kRaw);
  EditorMacro macro(context, tools);
  // The result is not used; the verdict comes from the macro object's state afterwards.
  macro.RunScript(line);
  // A script that could not be opened is a failure too, never a silent success.
  const bool failed =
      macro.HasErrors() || macro.HasWarnings() || macro.Stage() == VexaMacro::kNotOpened;
  if (!failed) return 1;
  ContextOutputWindow* window =
      context.frame != nullptr ? context.frame->StandardOutput(nullptr) : nullptr;
  const EditorOptions* options = EditorOptions::Instance();
  if (window != nullptr) window->ShowAndFocus(options ? options->displayMode : 3);
  context.Report(TheMessageText().Format(kScriptFailed, typed.c_str()), -1);
  return -1;
}

int RunMacroCommand(CommandContext& context, ToolList* tools) {
  // Declared before the dialog, so it is released after it on both return paths.
  const MacroRunScope running;
  const win::HWND owner = context.frame != nullptr ? context.frame->Window() : nullptr;
  // The dialog (and the qScript folder it makes current) lives until the script has run.
  auto dialog = std::make_unique<ExecuteMacroDialog>(owner, context);
  if (!dialog->Accepted()) return 0;
  if (context.frame != nullptr) context.frame->PumpMessages();
  const int result = RunMacroScriptLine(context, tools, LastMacroScript());
  dialog.reset();
  return result;
}
