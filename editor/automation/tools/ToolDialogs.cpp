#include "editor/automation/tools/ToolDialogs.h"

#include "editor/automation/compiler/CompilerOptionsDialog.h"
#include "editor/automation/project/ProjectOptionsDialog.h"
#include "editor/automation/tools/DosCommandDialog.h"
#include "editor/automation/tools/ProgramArgumentsDialog.h"
#include "editor/automation/tools/ToolList.h"
#include "editor/automation/tools/ToolOptionsDialog.h"
#include "platform/win/Gui.h"

bool RunToolOptionsDialog(kit::Window* owner, ToolList& tools) {
  bool changed = false;
  {
    ToolOptionsDialog dialog(owner, tools);
    dialog.RunModal();
    changed = dialog.Changed();
  }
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
