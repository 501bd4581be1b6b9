/*
 * Edits the one installed compile command and the run settings of a CompilerSupport in a modal
 * dialog. Add, update and delete change the command in compiler_ at once and then mirror it in the
 * list, while the run mode, debug and display go in through Fill and come back in OnOk. The list
 * line is the key to the entry: it must equal the entry's preview, or FindEntryText does not find
 * it. ShowCompilerOptions takes a copy of the command before the dialog is built and restores it
 * unless the dialog ends with OK.
 */
#include "editor/automation/compiler/CompilerOptionsDialog.h"

#include <string>

#include "editor/automation/compiler/CompilerSupport.h"
#include "editor/automation/tools/ToolDialogs.h"
#include "editor/commands/context/CommandContext.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/shell/status/ReportStatus.h"
#include "platform/win/Gui.h"

namespace {

constexpr int kUnexpected = 4131;

}  // namespace

CompilerOptionsDialog::CompilerOptionsDialog(kit::Window* owner, CompilerSupport& compiler)
    : BuildOptionsDialog(owner, kResource, kHelpId),
      compiler_(compiler),
      list_(this, kList),
      add_(this, kAdd),
      delete_(this, kDelete),
      update_(this, kUpdate) {
  BindRegistered("VexaDeleteItem", this, &CompilerOptionsDialog::OnDeleteItem);
  Fill();
}

void CompilerOptionsDialog::Fill() {
  FillCommon(compiler_.runFile, compiler_.batchMode, compiler_.debug, compiler_.display);
  if (!compiler_.Entry().command.empty()) list_.Add(compiler_.EntryPreview(0).c_str());
  list_.Select(-1);
  command_.SetFocus();
  ClearForm();
  // Each mode disables what Compile ignores in it: the batch mode has a fixed script name, and a
  // run file of the user's own takes neither the command nor debug.
  if (compiler_.batchMode) {
    runFile_.SetText(CompilerSupport::kBatchName);
    runFile_.Disable();
  } else {
    command_.Disable();
    debug_.Disable();
  }
}

void CompilerOptionsDialog::ClearForm() {
  list_.Select(-1);
  capture_.SetChecked(false);
  command_.SetText("");
  for (kit::Window* control :
       {static_cast<kit::Window*>(&add_), static_cast<kit::Window*>(&delete_),
        static_cast<kit::Window*>(&update_), static_cast<kit::Window*>(&capture_)})
    control->Disable();
}

void CompilerOptionsDialog::Fail(const char* text) { ReportStatus(ToolStatusBar(), text, 64); }

void CompilerOptionsDialog::OnCommandChange() {
  const bool typed = !command_.Text().empty();
  for (kit::Window* control :
       {static_cast<kit::Window*>(&add_), static_cast<kit::Window*>(&update_),
        static_cast<kit::Window*>(&capture_)}) {
    if (typed)
      control->Enable();
    else
      control->Disable();
  }
}

void CompilerOptionsDialog::OnListSelect() {
  const int selected = list_.Selection();
  if (selected < 0) return;
  const std::string line = list_.ItemText(selected);
  command_.SetText(line.c_str());
  // rfind from position 0 matches the prefix at the very start of the line and nowhere else, so
  // "qStdErr cc SAMPLE.C" ticks the box and a later qStdErr does not.
  capture_.SetChecked(line.rfind(kStdErrPrefix, 0) == 0);
  update_.Enable();
  delete_.Enable();
  capture_.Enable();
}

void CompilerOptionsDialog::OnRunFileMode() {
  if (vexaFile_.IsChecked()) {
    savedRunFile_ = runFile_.Text();
    runFile_.SetText(CompilerSupport::kBatchName);
    runFile_.Disable();
    debug_.Enable();
    command_.Enable();
  } else {
    command_.SetText("");
    command_.Disable();
    debug_.Disable();
    // The generated script's name is not offered as a run file of the user's own; the field starts
    // empty instead.
    runFile_.SetText(savedRunFile_ == CompilerSupport::kBatchName ? "" : savedRunFile_.c_str());
    runFile_.Enable();
    SelectAndFocus(runFile_);
  }
}

void CompilerOptionsDialog::OnAdd() {
  const std::string typed = command_.Text();
  if (!ValidateProgram(typed, true)) {
    SelectAndFocus(command_);
    return;
  }
  if (!compiler_.ParseCommandText(typed.c_str())) {
    Fail(compiler_.Message());
    command_.SetFocus();
    return;
  }
  // The list count is the index asked for: 0 with an empty list, which is accepted, or 1 when a
  // command is installed, which AddEntry refuses with its entry-limit message.
  if (!compiler_.AddEntry(typed.c_str(), list_.Count())) {
    Fail(compiler_.Message());
    return;
  }
  // The line comes from the entry, not from the typed text, because FindEntryText later compares
  // it with the preview: "cc SAMPLE.c" is listed as "cc SAMPLE.C".
  list_.Add(compiler_.EntryPreview(0).c_str());
  ClearForm();
}

void CompilerOptionsDialog::OnUpdate() {
  const int selected = list_.Selection();
  if (selected < 0) return;
  const int entry = compiler_.FindEntryText(list_.ItemText(selected).c_str());
  if (entry < 0) {
    Fail(TheMessageText().Format(kUnexpected, "QXPCMP01", "1550"));
    return;
  }
  const std::string typed = command_.Text();
  if (!ValidateProgram(typed, true)) {
    SelectAndFocus(command_);
    return;
  }
  if (!compiler_.ReplaceEntry(typed.c_str(), entry)) {
    Fail(compiler_.Message());
    return;
  }
  list_.Delete(selected);
  list_.Insert(selected, compiler_.EntryPreview(entry).c_str());
  ClearForm();
}

void CompilerOptionsDialog::OnDelete() {
  const int selected = list_.Selection();
  if (selected < 0) return;
  const int entry = compiler_.FindEntryText(list_.ItemText(selected).c_str());
  if (entry < 0 || !compiler_.DeleteEntry(entry)) {
    // DeleteEntry has not run when entry is negative, so compiler_.Message() would then show an
    // older text.
    Fail(entry < 0 ? TheMessageText().Format(kUnexpected, "QXPCMP01", "1600")
                   : compiler_.Message());
    return;
  }
  list_.Delete(selected);
  ClearForm();
}

// Each failed check returns before the base OnOk. In the Vexa mode runFile keeps its earlier
// value, as the field then shows the fixed script name.
int CompilerOptionsDialog::OnOk() {
  if (otherFile_.IsChecked()) {
    const std::string program = runFile_.Text();
    if (!ValidateProgram(program, true)) {
      SelectAndFocus(runFile_);
      return 1;
    }
    // Linux names differ by case: the run file is kept as typed.
    compiler_.runFile = program;
  }
  compiler_.wait = 1;
  compiler_.debug = debug_.IsChecked() ? 1 : 0;
  compiler_.batchMode = vexaFile_.IsChecked() ? 1 : 0;
  if (!ReadDisplay(compiler_.debug, compiler_.display)) return 1;
  return BuildOptionsDialog::OnOk();
}

win::LRESULT CompilerOptionsDialog::OnDeleteItem(const kit::Event&) {
  OnDelete();
  return 1;
}

int CompilerOptionsDialog::OnCommand(int id) {
  switch (id) {
    case kAdd:
      OnAdd();
      return 1;
    case kUpdate:
      OnUpdate();
      return 1;
    case kDelete:
      OnDelete();
      return 1;
    default:
      return BuildOptionsDialog::OnCommand(id);
  }
}

int CompilerOptionsDialog::OnControlNotify(int id, int code, win::HWND control) {
  if (id == kCommand && code == win::EN_CHANGE) {
    OnCommandChange();
    return 0;
  }
  if (id == kList && code == win::LBN_SELCHANGE) {
    OnListSelect();
    return 1;
  }
  return BuildOptionsDialog::OnControlNotify(id, code, control);
}

bool ShowCompilerOptions(kit::Window* owner, CompilerSupport& compiler) {
  // An empty copy means that no command was installed; SetEntryFromText then clears the entry, so
  // Cancel also takes back a first Add.
  const std::string saved = compiler.EntryText(0);
  CompilerOptionsDialog dialog(owner, compiler);
  const bool ok = dialog.RunModal() == win::IDOK;
  if (!ok) compiler.SetEntryFromText(saved.c_str(), 0);
  return ok;
}
