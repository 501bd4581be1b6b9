/*
 * Handlers for the tool, project, compiler and output-window commands, bound to their command ids
 * in one table that is copied into the command table at installation. The handlers keep no state:
 * when run, they reach the tool list, compiler or project support through the current frame, and
 * nearly all return 0 if that object is absent. Messages and the refresh flag go back through the
 * command context passed in.
 */
#include "editor/shell/frame/ToolCommands.h"

#include <string>

#include "editor/automation/output/CompilerOutputWindow.h"
#include "editor/automation/output/OutputWindow.h"
#include "editor/automation/output/ProjectOutputWindow.h"
#include "editor/automation/tools/ToolDialogs.h"
#include "editor/commands/context/CommandContext.h"
#include "editor/commands/table/CommandTable.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/text/TextDocument.h"
#include "editor/shell/frame/FrameTools.h"
#include "editor/shell/frame/MainFrame.h"
#include "editor/view/keymaps/CommandIds.h"
#include "editor/view/window/WindowKinds.h"

namespace {

constexpr int kProjectOpened = 2912;
constexpr int kProjectClosed = 2913;

// Asks for the frame on every call instead of keeping a pointer, so a command run before the frame
// exists or after it is gone gets null here and in the three lookups below.
FrameTools* Tools() {
  MainFrame* frame = MainFrame::Instance();
  return frame ? frame->ToolSupport() : nullptr;
}

ToolList* List() { return Tools() ? Tools()->Tools() : nullptr; }
CompilerSupport* Compiler() { return Tools() ? Tools()->Compiler() : nullptr; }
ProjectSupport* Project() { return Tools() ? Tools()->Project() : nullptr; }

// The folder of the current document's name (Linux names have no drive).
std::string DocumentFolder(CommandContext& context) {
  const std::string name = context.CurrentFileName(true);
  const std::size_t slash = name.rfind('/');
  // The slash is kept: "/src/main.c" has its last slash at index 4, so the first 5 characters,
  // "/src/", are returned. A name without a slash gives an empty folder.
  return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

int ToolsShell(CommandContext& context) {
  if (!List()) return 0;
  List()->RunDosShell(DocumentFolder(context).c_str());
  return 1;
}

int ToolsCommand(CommandContext&) {
  if (!List()) return 0;
  List()->RunDosCommand();
  return 1;
}

// The tool index is zero-based while the command names count from one: ToolsExecute1 runs tool 0
// and ToolsExecute15 runs tool 14. As a template argument it gives each command its own plain
// function, which the binding table needs.
template <int n>
int ToolsExecute(CommandContext&) {
  if (!List()) return 0;
  List()->RunTool(n);
  return 1;
}

// Unlike its neighbours, this returns 1 even when there is no tool support to show the options of.
int OptionsTools(CommandContext&) {
  if (Tools()) Tools()->ShowToolOptions();
  return 1;
}

// A template because the three output windows are different classes; it needs only their
// CopyToClipboard. A null window means there is nothing to copy and gives 0.
template <class Window>
int CopyOutput(Window* window) {
  if (window == nullptr) return 0;
  window->CopyToClipboard();
  return 1;
}

int StandardOutputView(CommandContext& context) {
  if (!List()) return 0;
  // The results are shown only if ActivateOutputWindow returns false, and only then is the refresh
  // flag cleared; otherwise the flag stays as the caller set it.
  if (!context.ActivateOutputWindow(WindowKind::kStandardOutput)) {
    List()->ShowResults(false);
    context.refresh = false;
  }
  return 1;
}

int StandardOutputCopy(CommandContext&) {
  return Tools() ? CopyOutput(Tools()->GetStandardOutput()) : 0;
}

int ProjectMake(CommandContext& context) {
  if (!Project()) return 0;
  // The save command has to come before Make, since a build reads the files on disk and not the
  // text held in the editor.
  context.DispatchCommand(cmd::FileSaveAllNamed);
  Project()->Make();
  return 1;
}

int ProjectOpen(CommandContext& context) {
  if (!Project()) return 0;
  // The path is read after OpenProject has succeeded, so the message names the newly opened
  // project. Without success nothing is reported, yet the command still returns 1.
  if (Project()->OpenProject())
    context.Report(TheMessageText().Format(kProjectOpened, Project()->CurrentPath().c_str()), 0);
  return 1;
}

int ProjectClose(CommandContext& context) {
  if (!Project()) return 0;
  Project()->CloseProject();
  context.Report(TheMessageText().Load(kProjectClosed), 0);
  return 1;
}

int ProjectSetup(CommandContext&) {
  if (!Project()) return 0;
  RunProjectOptions(MainFrame::Instance(), *Project());
  return 1;
}

int ProjectCurrent(CommandContext& context) {
  if (!Project()) return 0;
  if (Project()->Loaded())
    context.Report(("Current project is '" + Project()->CurrentPath() + "'").c_str(), 0);
  else
    context.Report("No project currently open", 0);
  return 1;
}

int ProjectOutputView(CommandContext& context) {
  if (!Project()) return 0;
  if (!context.ActivateOutputWindow(WindowKind::kProjectOutput)) {
    Project()->ShowResults(false);
    context.refresh = false;
  }
  return 1;
}

int ProjectOutputCopy(CommandContext&) {
  return Tools() && Project() ? CopyOutput(Tools()->GetProjectOutput()) : 0;
}

int NotYetImplemented(CommandContext& context) {
  context.Report("Not yet implemented!", 64);
  return 1;
}

int CompilerCompile(CommandContext& context) {
  if (!Compiler()) return 0;
  // Tools() needs no check of its own here: Compiler() can be non-null only if Tools() is.
  Tools()->CompileActiveDocument();
  context.refresh = false;
  return 1;
}

int CompilerSetup(CommandContext&) {
  if (!Compiler()) return 0;
  RunCompilerOptions(MainFrame::Instance(), *Compiler());
  return 1;
}

int CompilerOutputView(CommandContext& context) {
  if (!Compiler()) return 0;
  if (!context.ActivateOutputWindow(WindowKind::kCompilerOutput))
    Compiler()->ShowResults(true, false);
  // Cleared on both paths, unlike in the standard and project output views, which clear it only
  // after showing the results themselves.
  context.refresh = false;
  return 1;
}

int CompilerOutputCopy(CommandContext&) {
  return Compiler() ? CopyOutput(Tools()->GetCompilerOutput()) : 0;
}

// Only the sign of step counts: 1 moves to the next error and -1 to the previous one, a single
// error per command whatever the size of the number. Without a compiler output window the result
// is 0.
template <int step>
int CompilerOutputStep(CommandContext&) {
  if (!Compiler()) return 0;
  CompilerOutputWindow* window = Tools()->GetCompilerOutput();
  if (window == nullptr) return 0;
  if (step > 0)
    window->NextError();
  else
    window->PreviousError();
  return 1;
}

// Each row pairs an id with its handler, so the order of rows does not matter. A new numbered tool
// command needs a row whose template argument is one less than its number.
constexpr CommandHandlerBinding kToolCommands[] = {
    {cmd::ToolsShell, ToolsShell},
    {cmd::ToolsCommand, ToolsCommand},
    {cmd::ToolsExecute1, ToolsExecute<0>},
    {cmd::ToolsExecute2, ToolsExecute<1>},
    {cmd::ToolsExecute3, ToolsExecute<2>},
    {cmd::ToolsExecute4, ToolsExecute<3>},
    {cmd::ToolsExecute5, ToolsExecute<4>},
    {cmd::ToolsExecute6, ToolsExecute<5>},
    {cmd::ToolsExecute7, ToolsExecute<6>},
    {cmd::ToolsExecute8, ToolsExecute<7>},
    {cmd::ToolsExecute9, ToolsExecute<8>},
    {cmd::ToolsExecute10, ToolsExecute<9>},
    {cmd::ToolsExecute11, ToolsExecute<10>},
    {cmd::ToolsExecute12, ToolsExecute<11>},
    {cmd::ToolsExecute13, ToolsExecute<12>},
    {cmd::ToolsExecute14, ToolsExecute<13>},
    {cmd::ToolsExecute15, ToolsExecute<14>},
    {cmd::OptionsTools, OptionsTools},
    {cmd::StandardOutputView, StandardOutputView},
    {cmd::StandardOutputCopy, StandardOutputCopy},
    {cmd::ProjectMake, ProjectMake},
    {cmd::ProjectOpen, ProjectOpen},
    {cmd::ProjectClose, ProjectClose},
    {cmd::ProjectSetup, ProjectSetup},
    {cmd::ProjectMakeAll, NotYetImplemented},
    {cmd::ProjectDisplay, NotYetImplemented},
    {cmd::ProjectExecute, NotYetImplemented},
    {cmd::ProjectCurrent, ProjectCurrent},
    {cmd::ProjectOutputView, ProjectOutputView},
    {cmd::ProjectOutputCopy, ProjectOutputCopy},
    {cmd::CompilerSetup, CompilerSetup},
    {cmd::CompilerCompile, CompilerCompile},
    {cmd::CompilerOutputView, CompilerOutputView},
    {cmd::CompilerOutputCopy, CompilerOutputCopy},
    {cmd::CompilerOutputNext, CompilerOutputStep<1>},
    {cmd::CompilerOutputPrevious, CompilerOutputStep<-1>},
};

}  // namespace

// Only function pointers are handed over and no handler runs, so the tool support need not exist
// yet at this point.
void InstallToolCommands() {
  for (const CommandHandlerBinding& binding : kToolCommands)
    ReplaceCommandHandler(binding.id, binding.handler);
}
