/*
 * Edits the tool list in place through one set of fields: picking a row fills them, and Add or
 * Update reads them back into a RunRequest with checks. The list box holds menu texts, which are
 * also the key from a row to its tool, so row and tool must change together. Control notifications
 * keep the buttons in step with the fields. Nothing is written to disk here; changed_ tells the
 * caller to save.
 */
#include "editor/automation/tools/ToolOptionsDialog.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "editor/automation/runner/ExecutableKind.h"
#include "editor/automation/tools/ToolDialogs.h"
#include "editor/automation/tools/ToolList.h"
#include "editor/commands/context/CommandContext.h"
#include "editor/document/helpers/FileHelpers.h"
#include "editor/document/helpers/MessageBoxes.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/shell/status/ReportStatus.h"
#include "platform/win/Gui.h"
#include "platform/win/commdlg/CommonDialogs.h"

namespace {

constexpr int kSelectFile = 2927;
constexpr int kReplaceTool = 3101;
constexpr int kToolLimit = 4117;
constexpr int kNoDirectory = 4128;
constexpr int kNotFound = 4135;
constexpr int kNoStdErr = 4168;
constexpr char kCommandInterpreter[] = "COMMAND.COM";

}  // namespace

// Looks on the search path first, then in the program folder. A folder that is not set or cannot
// be examined counts as not found.
bool StdErrProgramFound() {
  std::string name = "qStdErr";
  if (FindProgramOnPath(name)) return true;
  const EditorOptions* options = EditorOptions::Instance();
  const DynString* folder = options ? options->Folder(EditorOptions::kProgramFolder) : nullptr;
  std::error_code error;
  return folder && std::filesystem::exists(std::string(folder->Text()) + "qStdErr", error);
}

ToolOptionsDialog::ToolOptionsDialog(kit::Window* owner, ToolList& tools)
    : HelpDialog(owner, kResource, kHelpId, true),
      tools_(tools),
      list_(this, kList),
      add_(this, kAdd),
      update_(this, kUpdate),
      delete_(this, kDelete),
      program_(this, kProgram),
      menuText_(this, kMenuText),
      arguments_(this, kArguments),
      directory_(this, kDirectory),
      dos_(this, kDos),
      windows_(this, kWindows),
      commandLine_(this, kCommandLine),
      normal_(this, kRunNormal),
      hidden_(this, kRunHidden),
      minimized_(this, kRunMinimized),
      maximized_(this, kRunMaximized),
      captureOutput_(this, kCaptureOutput),
      captureError_(this, kCaptureError),
      askArguments_(this, kAskArguments),
      saveFirst_(this, kSaveFirst) {
  program_.SetLimit(static_cast<int>(RunRequest::kTextLength));
  menuText_.SetLimit(static_cast<int>(RunRequest::kToolNameLength));
  arguments_.SetLimit(120);
  directory_.SetLimit(static_cast<int>(RunRequest::kTextLength));
  BindRegistered("VexaDeleteItem", this, &ToolOptionsDialog::OnDeleteItem);
  // The order matters: ClearFields sets changed_ and FillList resets it, so a dialog that is
  // opened and closed reports no change.
  ClearFields();
  FillList();
}

// An id outside the four gives the folder field, so callers must pass one of them.
kit::Edit& ToolOptionsDialog::Field(int id) {
  switch (id) {
    case kProgram:
      return program_;
    case kMenuText:
      return menuText_;
    case kArguments:
      return arguments_;
    default:
      return directory_;
  }
}

kit::CheckBox& ToolOptionsDialog::Box(int id) {
  switch (id) {
    case kDos:
      return dos_;
    case kWindows:
      return windows_;
    case kCommandLine:
      return commandLine_;
    case kRunNormal:
      return normal_;
    case kRunHidden:
      return hidden_;
    case kRunMinimized:
      return minimized_;
    case kRunMaximized:
      return maximized_;
    case kCaptureOutput:
      return captureOutput_;
    case kCaptureError:
      return captureError_;
    case kAskArguments:
      return askArguments_;
    default:
      return saveFirst_;
  }
}

// Checks one box of the group and clears the rest; an id outside the group would clear them all.
void ToolOptionsDialog::CheckOnly(const std::initializer_list<int>& group, int checked) {
  for (int id : group) Box(id).SetChecked(id == checked);
}

void ToolOptionsDialog::FillList() {
  savedProgram_.clear();
  list_.Clear();
  for (int n = 0; n < tools_.Count(); ++n) list_.Add(tools_.Tool(n).toolName.c_str());
  CheckOnly({kDos, kWindows, kCommandLine}, kWindows);
  CheckOnly({kRunNormal, kRunHidden, kRunMinimized, kRunMaximized}, kRunNormal);
  for (int id : {kCaptureOutput, kCaptureError, kAskArguments, kSaveFirst})
    Box(id).SetChecked(false);
  changed_ = false;
}

// Drops the selection and empties the texts, but leaves the kind, window and option boxes as they
// are for the next entry. It also marks the list as changed.
void ToolOptionsDialog::ClearFields() {
  list_.Select(-1);
  for (int id : {kProgram, kMenuText, kArguments, kDirectory}) Field(id).SetText("");
  add_.Disable();
  update_.Disable();
  delete_.Disable();
  program_.SetFocus();
  changed_ = true;
}

// Add needs a program and a menu text; Update needs a selected row besides.
void ToolOptionsDialog::UpdateButtons() {
  const bool complete = !program_.Text().empty() && !menuText_.Text().empty();
  if (complete)
    add_.Enable();
  else
    add_.Disable();
  if (complete && list_.Selection() >= 0)
    update_.Enable();
  else
    update_.Disable();
}

// Turns the pointer from FindTool into the index that ToolList::Remove takes, by comparing
// addresses. Null gives -1, which Remove ignores.
int ToolOptionsDialog::IndexOf(const RunRequest* tool) const {
  for (int n = 0; n < tools_.Count(); ++n)
    if (&tools_.Tool(n) == tool) return n;
  return -1;
}

void ToolOptionsDialog::OnListSelect() {
  const int selected = list_.Selection();
  if (selected < 0) return;
  const RunRequest* tool = tools_.FindTool(list_.ItemText(selected).c_str());
  if (tool == nullptr) return;
  // Any kind other than 0 and 1 is shown as a command line tool, and its program field is locked.
  const int kind = tool->kind == 0 ? kDos : (tool->kind == 1 ? kWindows : kCommandLine);
  CheckOnly({kDos, kWindows, kCommandLine}, kind);
  if (kind == kCommandLine)
    program_.Disable();
  else
    program_.Enable();
  // ReadFields maps the boxes back to the same numbers; any value other than 1, 2 and 3 shows as
  // hidden.
  const int show = tool->showMode == 1   ? kRunNormal
                   : tool->showMode == 3 ? kRunMaximized
                   : tool->showMode == 2 ? kRunMinimized
                                         : kRunHidden;
  CheckOnly({kRunNormal, kRunHidden, kRunMinimized, kRunMaximized}, show);
  captureOutput_.SetChecked(tool->capture != 0);
  captureError_.SetChecked(tool->standardError != 0);
  askArguments_.SetChecked(tool->askArguments != 0);
  saveFirst_.SetChecked(tool->saveFirst != 0);
  program_.SetText(tool->program.c_str());
  menuText_.SetText(tool->toolName.c_str());
  arguments_.SetText(tool->arguments.c_str());
  directory_.SetText(tool->directory.c_str());
  // Must follow the SetText calls: their change notifications reach UpdateButtons, which would
  // enable Add and Update again. Both then wait until the user edits something.
  add_.Disable();
  update_.Disable();
  delete_.Enable();
}

// Each kind brings its own capture default: on for DOS and command line, off for Windows.
void ToolOptionsDialog::OnKindClick(int id) {
  if (id == kCommandLine) {
    captureOutput_.SetChecked(true);
    captureError_.SetChecked(false);
    const std::string typed = program_.Text();
    // Keeps the typed program for a later switch back. Type a.exe, click the command line kind and
    // the field shows COMMAND.COM; click Windows and a.exe returns. The second test keeps a
    // repeated click from saving the interpreter as the user's program.
    if (typed != savedProgram_ && typed != kCommandInterpreter) savedProgram_ = typed;
    program_.SetText(kCommandInterpreter);
    program_.Disable();
  } else {
    captureOutput_.SetChecked(id == kDos);
    captureError_.SetChecked(false);
    if (!savedProgram_.empty()) program_.SetText(savedProgram_.c_str());
    program_.Enable();
  }
  UpdateButtons();
}

// Selecting the whole text lets the next keystroke replace the refused entry.
void ToolOptionsDialog::Refuse(int textId, kit::Edit& field) {
  ReportStatus(ToolStatusBar(), TheMessageText().Load(textId), -1);
  field.SetFocus();
  field.SelectAll();
}

bool ToolOptionsDialog::ReadFields(RunRequest& tool) {
  tool.showMode = normal_.IsChecked()      ? 1
                  : maximized_.IsChecked() ? 3
                  : minimized_.IsChecked() ? 2
                                           : 0;
  tool.standardError = captureError_.IsChecked() ? 1 : 0;
  tool.capture = captureOutput_.IsChecked() ? 1 : 0;
  tool.saveFirst = saveFirst_.IsChecked() ? 1 : 0;
  tool.askArguments = askArguments_.IsChecked() ? 1 : 0;
  tool.program = program_.Text();
  tool.toolName = menuText_.Text();
  tool.arguments = arguments_.Text();
  // Linux names differ by case: the folder is kept as typed.
  tool.directory = directory_.Text();
  // Provisional unless it is 2: for the other kinds the program found below decides, whatever box
  // was checked.
  tool.kind = dos_.IsChecked() ? 0 : (windows_.IsChecked() ? 1 : 2);
  if (MissingDirectory(tool.directory)) {
    Refuse(kNoDirectory, directory_);
    return false;
  }
  // A command line tool skips the search, as its program is the interpreter set by OnKindClick.
  if (tool.kind != 2) {
    if (!FindProgramOnPath(tool.program)) {
      Refuse(kNotFound, program_);
      return false;
    }
    // Kind 1 of the executable becomes 0, a DOS tool; every other result becomes 1, a Windows
    // tool.
    tool.kind = ExecutableKind(tool.program.c_str()).Kind() == 1 ? 0 : 1;
  }
  if (tool.standardError && !StdErrProgramFound()) {
    Refuse(kNoStdErr, program_);
    return false;
  }
  return true;
}

void ToolOptionsDialog::OnAdd() {
  if (tools_.Count() >= ToolList::kMaxTools) {
    ReportStatus(ToolStatusBar(), TheMessageText().Load(kToolLimit), 64);
    return;
  }
  if (MissingDirectory(directory_.Text())) {
    Refuse(kNoDirectory, directory_);
    return;
  }
  const std::string name = menuText_.Text();
  for (int line = 0; line < list_.Count(); ++line) {
    // The comparison is exact, so names that differ by case can stand side by side. The loop ends
    // after one deletion, because the later rows move up.
    if (list_.ItemText(line) != name) continue;
    const std::string question = TheMessageText().Format(kReplaceTool, name.c_str());
    if (MessageBoxFor(Handle(), question.c_str(), "Vexa", win::MB_YESNO | win::MB_ICONQUESTION) !=
        win::IDYES)
      return;
    list_.Delete(line);
    tools_.Remove(IndexOf(tools_.FindTool(name.c_str())));
    break;
  }
  RunRequest tool;
  if (!ReadFields(tool)) return;
  tools_.Add(tool);
  list_.Add(tool.toolName.c_str());
  ClearFields();
  UpdateButtons();
}

void ToolOptionsDialog::OnUpdate() {
  const int selected = list_.Selection();
  if (selected < 0) return;
  RunRequest* tool = tools_.FindTool(list_.ItemText(selected).c_str());
  if (tool == nullptr || !ReadFields(*tool)) return;
  // A list box cannot rename a row, so it is deleted and inserted at the same index, which keeps
  // its place.
  list_.Delete(selected);
  list_.Insert(selected, tool->toolName.c_str());
  ClearFields();
  UpdateButtons();
}

void ToolOptionsDialog::OnDelete() {
  const int selected = list_.Selection();
  if (selected < 0) return;
  // The name is taken before the row goes, since it is needed to find the tool afterwards.
  const std::string name = list_.ItemText(selected);
  list_.Delete(selected);
  tools_.Remove(IndexOf(tools_.FindTool(name.c_str())));
  ClearFields();
  UpdateButtons();
}

void ToolOptionsDialog::OnFind() {
  ReportStatus(ToolStatusBar(), TheMessageText().Format(kSelectFile, "tool", "used."), 0);
  std::string chosen;
  if (!ChooseFileToOpen(Handle(), "Find Tool",
                        "Executable Files (*.exe)\0*.exe\0All Files (*.*)\0*\0\0", chosen))
    return;
  // Clearing drops the selection, so the chosen file begins a new entry instead of changing the
  // selected tool. It must come before SetText, which it would undo. A cancelled choice leaves the
  // fields alone.
  ClearFields();
  program_.SetText(chosen.c_str());
  UpdateButtons();
  // ClearFields put the focus on the program, which is now filled; the menu text is still empty
  // and keeps Add disabled.
  menuText_.SetFocus();
}

win::LRESULT ToolOptionsDialog::OnDeleteItem(const kit::Event&) {
  OnDelete();
  return 1;
}

int ToolOptionsDialog::OnCommand(int id) {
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
    case kFind:
      OnFind();
      return 1;
    default:
      return HelpDialog::OnCommand(id);
  }
}

int ToolOptionsDialog::OnControlNotify(int id, int code, win::HWND control) {
  if (id == kList && code == win::LBN_SELCHANGE) {
    OnListSelect();
    return 1;
  }
  if ((id == kDos || id == kWindows || id == kCommandLine) && code == win::BN_CLICKED) {
    OnKindClick(id);
    return 1;
  }
  if ((id == kProgram || id == kMenuText || id == kArguments || id == kDirectory) &&
      code == win::EN_CHANGE) {
    UpdateButtons();
    return 0;
  }
  // Lets a change of one box alone enable Update for the selected tool. The click then still goes
  // on to the base class.
  if (code == win::BN_CLICKED &&
      (id == kRunNormal || id == kRunHidden || id == kRunMinimized || id == kRunMaximized ||
       id == kCaptureOutput || id == kCaptureError || id == kAskArguments || id == kSaveFirst))
    UpdateButtons();
  return HelpDialog::OnControlNotify(id, code, control);
}
