// The tool list's dialogs: Tool Options (1700), DOS Command Line (3000) and Program
// Arguments (1800). Each runs modally over the owner; true for OK (Run), and for the Tool
// Options when the list changed.
#pragma once

#include <string>

#include "editor/automation/runner/RunRequest.h"
#include "platform/win/Types.h"

namespace kit {
class Window;
}
class MainStatusBar;
class ToolList;

// What the tool, compiler and project dialogs share: the status bar they report on, the check
// of a typed folder, and the file dialog of their Find buttons (false when cancelled).
MainStatusBar* ToolStatusBar();
bool MissingDirectory(const std::string& directory);
bool ChooseFileToOpen(win::HWND owner, const char* title, const char* filter, std::string& chosen);

bool RunToolOptionsDialog(kit::Window* owner, ToolList& tools);
bool RunDosCommandDialog(kit::Window* owner, RunRequest& request, const char* caption);
bool RunProgramArgumentsDialog(kit::Window* owner, RunRequest& request);

class CompilerSupport;
class ProjectSupport;
// The Compiler Options (1200) and Project Options (3400) dialogs on the frame's objects.
bool RunCompilerOptions(kit::Window* owner, CompilerSupport& compiler);
bool RunProjectOptions(kit::Window* owner, ProjectSupport& project);
