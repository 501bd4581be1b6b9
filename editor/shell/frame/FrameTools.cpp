/*
 * Runs the frame's external tools, compiler and projects, and manages the windows that show their
 * output. Each output window is made on first use and remembered by pointer and handle; since the
 * user can close it at any time, Existing checks the pair before each use. CreateSupports must run
 * before compiling or project work, as the output windows are given those objects. A compile
 * remembers its source pane, so that errors can be tied to it, until ReleaseDocument drops it when
 * the document closes.
 */
#include "editor/shell/frame/FrameTools.h"

#include "editor/automation/output/CompilerOutputWindow.h"
#include "editor/automation/output/OutputWindow.h"
#include "editor/automation/output/ProjectOutputWindow.h"
#include "editor/automation/tools/ToolDialogs.h"
#include "editor/commands/context/CommandContext.h"
#include "editor/document/helpers/MessageBoxes.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/helpers/WaitCursor.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/document/text/TextDocument.h"
#include "editor/shell/frame/MainFrame.h"
#include "editor/shell/status/ReportStatus.h"
#include "editor/view/keymaps/CommandIds.h"
#include "editor/view/pane/EditPane.h"
#include "editor/view/window/DocumentWindow.h"
#include "platform/win/Gui.h"

namespace {

constexpr int kNoActiveDocument = 4142;
constexpr int kSaveFailed = 4129;
// Counted from 0 with no child maximized; ToolsMenu adds 1 when a maximized child's system menu
// stands first in the bar.
constexpr int kToolsMenuPlace = 5;

int DisplayMode() {
  const EditorOptions* options = EditorOptions::Instance();
  return options ? options->displayMode : 5;
}

}  // namespace

FrameTools::FrameTools(MainFrame* frame) : frame_(frame) {
  tools_ = std::make_unique<ToolList>(frame->StatusBar(), this);
  tools_->AppendMenuItems(ToolsMenu(), 0);
  win::DrawMenuBar(frame->Handle());
}

FrameTools::~FrameTools() {
  // The three objects were given this object as their host, so they are destroyed here while its
  // other members still exist.
  tools_.reset();
  compiler_.reset();
  project_.reset();
}

void FrameTools::CreateSupports() {
  compiler_ = std::make_unique<CompilerSupport>(frame_->StatusBar(), this);
  project_ = std::make_unique<ProjectSupport>(frame_->StatusBar(), this);
  // The context only borrows the project support; ownership stays with project_.
  if (frame_->Context()) frame_->Context()->project = project_.get();
}

win::HMENU FrameTools::ToolsMenu() const {
  win::HMENU bar = win::GetMenu(frame_->Handle());
  return bar ? win::GetSubMenu(bar, kToolsMenuPlace + (frame_->IsChildMaximized() ? 1 : 0))
             : nullptr;
}

// Returns the window if it is still there and clears both references if not. IsWindow alone would
// not do, because Windows can reuse a handle value for another window, so the handle must also
// lead back to the same object.
template <class W>
W* FrameTools::Existing(W*& window, win::HWND& handle) {
  if (window && (!win::IsWindow(handle) || kit::Window::FromHandle(handle) != window)) {
    window = nullptr;
    handle = nullptr;
  }
  return window;
}

StandardOutputWindow* FrameTools::GetStandardOutput() {
  if (!Existing(standardOutput_, standardHandle_)) {
    standardOutput_ = new StandardOutputWindow(frame_);
    standardHandle_ = standardOutput_->Handle();
    // Pumping messages can run handlers that close the new window, so the return value is checked
    // afresh and may be null.
    frame_->PumpMessages();
  }
  return Existing(standardOutput_, standardHandle_);
}

ProjectOutputWindow* FrameTools::GetProjectOutput() {
  if (!Existing(projectOutput_, projectHandle_)) {
    projectOutput_ = new ProjectOutputWindow(frame_, project_.get());
    projectHandle_ = projectOutput_->Handle();
    frame_->PumpMessages();
  }
  return Existing(projectOutput_, projectHandle_);
}

CompilerOutputWindow* FrameTools::GetCompilerOutput() {
  if (!Existing(compilerOutput_, compilerHandle_)) {
    compilerOutput_ = new CompilerOutputWindow(frame_, compiler_.get());
    compilerHandle_ = compilerOutput_->Handle();
    frame_->PumpMessages();
    if (Existing(compilerOutput_, compilerHandle_)) {
      // The compiled pane may have closed since, so its handle is tested in the same way as an
      // output window's before the pane is linked as the source.
      EditPane* compiled = nullptr;
      if (compiledPane_ && win::IsWindow(compiledPaneHandle_) &&
          kit::Window::FromHandle(compiledPaneHandle_) == compiledPane_)
        compiled = compiledPane_;
      compilerOutput_->SetSourceWindow(compiled);
    }
  }
  return Existing(compilerOutput_, compilerHandle_);
}

void FrameTools::UpdateFonts() {
  if (Existing(standardOutput_, standardHandle_)) standardOutput_->UpdateFont();
  if (Existing(projectOutput_, projectHandle_)) projectOutput_->UpdateFont();
  if (Existing(compilerOutput_, compilerHandle_)) compilerOutput_->UpdateFont();
}

// Returns 0 when no compile could be attempted. A document without a name goes through Save As
// first, and a changed one is saved, because the compiler works on the file on disk.
int FrameTools::CompileActiveDocument() {
  if (!compiler_) return 0;
  if (compiler_->Busy()) {
    AlertBeep(64);
    return 0;
  }
  DocumentWindow* window = frame_->ActiveDocumentWindow();
  if (window == nullptr || !win::IsWindow(window->Handle())) {
    ReportStatus(frame_->StatusBar(), TheMessageText().Load(kNoActiveDocument), 64, 1);
    return 0;
  }
  EditPane* pane = window->Pane();
  TextDocument* document = pane ? pane->Document() : nullptr;
  if (document == nullptr) return 0;
  if (!document->HasFileName()) {
    if (frame_->Context()) {
      frame_->Context()->SelectPane(pane);
      frame_->Context()->DispatchCommand(cmd::FileSaveAs);
    }
    // Save As may have been cancelled, so the name is tested again instead of relying on the
    // command's result.
    if (!document->HasFileName()) return 0;
  }
  // Set before the output window is fetched, because GetCompilerOutput reads both when it makes a
  // new window.
  compiledPane_ = pane;
  compiledPaneHandle_ = pane->Handle();
  CompilerOutputWindow* output = GetCompilerOutput();
  if (output == nullptr) return 0;
  output->SetSourceWindow(pane);
  if (document->IsModified()) {
    WaitCursorScope wait;
    if (!document->Save()) {
      ReportStatus(frame_->StatusBar(), TheMessageText().Format(kSaveFailed, document->FileName(1)),
                   -1);
      return 1;
    }
  }
  compiler_->Compile(document->RealFilePath());
  // Looked up again after the compile call, in case the window was closed meanwhile.
  if (Existing(compilerOutput_, compilerHandle_)) compilerOutput_->ShowAndFocus(DisplayMode());
  return 1;
}

// True tells CloseChildWindow that the child was an output window and needs no further handling;
// false sends it on to the document path.
bool FrameTools::DetachOutputWindow(kit::MdiChild* child) {
  auto* output = dynamic_cast<OutputWindow*>(child);
  if (output == nullptr) return false;
  output->Detach();
  return true;
}

// Called while the document is closing, before its pane goes. Every reference to the pane is
// dropped here, in the compile record and in each output window that exists; no window is created
// just to be told.
void FrameTools::ReleaseDocument(DocumentWindow* window) {
  if (window == nullptr) return;
  EditPane* pane = window->Pane();
  if (pane != nullptr && pane == compiledPane_) {
    compiledPane_ = nullptr;
    compiledPaneHandle_ = nullptr;
    if (compiler_) compiler_->DeleteWorkFiles();
  }
  if (Existing(compilerOutput_, compilerHandle_)) compilerOutput_->ReleaseSourceWindow(pane);
  if (Existing(standardOutput_, standardHandle_)) standardOutput_->ReleaseSourceWindow(pane);
  if (Existing(projectOutput_, projectHandle_)) projectOutput_->ReleaseSourceWindow(pane);
}

bool FrameTools::ShowToolOptions() {
  // The menu is rebuilt only if the dialog was accepted, and the bar is then redrawn.
  if (!tools_) return false;
  if (!RunToolOptionsDialog(frame_, *tools_)) return false;
  tools_->RebuildMenu(ToolsMenu());
  win::DrawMenuBar(frame_->Handle());
  return true;
}

bool FrameTools::LoadCompileResults(const std::string& errorFile, const std::string& directory,
                                    bool bringToFront, bool& errorSeen, bool& warningSeen) {
  CompilerOutputWindow* output = GetCompilerOutput();
  if (output == nullptr) return false;
  output->Clear();
  output->AddBanner();
  // Without a source pane the results are not read: the window keeps only its banner, and both
  // flags keep the values the caller gave them.
  if (output->SourcePane() == nullptr) {
    if (bringToFront) output->ShowAndFocus(DisplayMode());
    return false;
  }
  const bool read = output->LoadResults(errorFile, directory, bringToFront);
  errorSeen = output->ErrorSeen();
  warningSeen = output->WarningSeen();
  return read;
}

bool FrameTools::LoadToolResults(const std::string& captureFile, const std::string& directory) {
  StandardOutputWindow* output = GetStandardOutput();
  if (output == nullptr) return false;
  output->Clear();
  output->AddBanner();
  // An empty capture name means there is no output to read and counts as success; the banner is
  // shown all the same.
  const bool read = captureFile.empty() || output->LoadResults(captureFile, directory, true);
  output->ShowAndFocus(DisplayMode());
  return read;
}

bool FrameTools::AskToolArguments(RunRequest& request) {
  return RunProgramArgumentsDialog(frame_, request);
}

bool FrameTools::AskDosCommand(RunRequest& request) {
  return RunDosCommandDialog(frame_, request, "DOS Command Line");
}

void FrameTools::SaveCurrentDocument() {
  if (frame_->Context()) frame_->Context()->SaveCurrentDocument();
}

bool FrameTools::PrepareProjectOutput() {
  ProjectOutputWindow* output = GetProjectOutput();
  if (output == nullptr) return false;
  output->Clear();
  output->AddBanner();
  return true;
}

// Does not clear the window itself: PrepareProjectOutput does that beforehand. If there is no
// window, both flags are left as they were.
bool FrameTools::LoadProjectResults(const std::string& errorFile, const std::string& directory,
                                    bool& errorSeen, bool& warningSeen) {
  ProjectOutputWindow* output = GetProjectOutput();
  if (output == nullptr) return false;
  const bool read = output->LoadResults(errorFile, directory, true);
  errorSeen = output->ErrorSeen();
  warningSeen = output->WarningSeen();
  return read;
}

void FrameTools::ShowProjectOutput() {
  if (ProjectOutputWindow* output = GetProjectOutput()) output->ShowAndFocus(DisplayMode());
}
