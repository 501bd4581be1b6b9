/*
 * Opens the modal dialogs and holds the small helpers they share. The three tool dialogs are stack
 * objects whose modal result, or change flag, is reduced to a bool; compiler and project options
 * are passed on to their own functions.
 */
#include "editor/automation/tools/ToolDialogs.h"

#include "editor/automation/compiler/CompilerOptionsDialog.h"
#include "editor/automation/project/ProjectOptionsDialog.h"
#include "editor/automation/tools/DosCommandDialog.h"
#include "editor/automation/tools/ProgramArgumentsDialog.h"
#include "editor/automation/tools/ToolList.h"
#include "editor/automation/tools/ToolOptionsDialog.h"
#include "editor/commands/context/CommandContext.h"
#include "editor/document/options/EditorOptions.h"
#include "platform/win/Gui.h"
#include "platform/win/commdlg/CommonDialogs.h"

#include <filesystem>
#include <system_error>
#include <vector>

MainStatusBar* ToolStatusBar() {
  CommandContext* context = CurrentCommandContext();
  return context ? context->statusBar : nullptr;
}

// An empty text counts as present. A path that names a plain file counts as missing, and so does
// one that cannot be examined, because the error_code overload returns false instead of throwing.
bool MissingDirectory(const std::string& directory) {
  std::error_code error;
  return !directory.empty() && !std::filesystem::is_directory(directory, error);
}

bool ChooseFileToOpen(win::HWND owner, const char* title, const char* filter, std::string& chosen) {
  // The first null makes the dialog open with no file name proposed. The extra byte holds the
  // terminator, which nMaxFile has to include.
  std::vector<char> name(RunRequest::kTextLength + 1, '\0');
  win::OPENFILENAMEA request;
  request.hwndOwner = owner;
  request.lpstrFilter = filter;
  request.lpstrFile = name.data();
  request.nMaxFile = static_cast<win::DWORD>(name.size());
  request.lpstrTitle = title;
  request.Flags = win::OFN_FILEMUSTEXIST | win::OFN_PATHMUSTEXIST;
  const EditorOptions* options = EditorOptions::Instance();
  // Without an options object the Explorer style is used as well.
  if (options == nullptr || options->useExplorer) request.Flags |= win::OFN_EXPLORER;
  if (!win::GetOpenFileNameA(&request)) return false;
  chosen = name.data();
  return true;
}

bool RunToolOptionsDialog(kit::Window* owner, ToolList& tools) {
  bool changed = false;
  {
    ToolOptionsDialog dialog(owner, tools);
    dialog.RunModal();
    changed = dialog.Changed();
  }
  // The flag is copied out inside the block because the dialog is destroyed at its end, before the
  // file is written.
  if (changed) tools.Save();
  return changed;
}

bool RunDosCommandDialog(kit::Window* owner, RunRequest& request, const char* caption) {
  DosCommandDialog dialog(owner, request, caption);
  return dialog.RunModal() == win::IDOK;
}

bool RunProgramArgumentsDialog(kit::Window* owner, RunRequest& request) {
  ProgramArgumentsDialog dialog(owner, request);
  return dialog.RunModal() == win::IDOK;
}

bool RunCompilerOptions(kit::Window* owner, CompilerSupport& compiler) {
  return ShowCompilerOptions(owner, compiler);
}

bool RunProjectOptions(kit::Window* owner, ProjectSupport& project) {
  return ShowProjectOptions(owner, project);
}
