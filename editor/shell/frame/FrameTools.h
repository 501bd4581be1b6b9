// The frame's tools, compile and make: the tool list, compiler and project support, and the
// three output windows they show their results in (made on demand, at most one of each).
#pragma once

#include <memory>
#include <string>

#include "editor/automation/compiler/CompilerSupport.h"
#include "editor/automation/project/ProjectSupport.h"
#include "editor/automation/tools/ToolList.h"
#include "platform/win/Types.h"

class CompilerOutputWindow;
class DocumentWindow;
class EditPane;
class MainFrame;
class OutputWindow;
class ProjectOutputWindow;
class StandardOutputWindow;

namespace kit {
class MdiChild;
}

class FrameTools : public CompileResultsView, public ToolOutputView, public ProjectResultsView {
 public:
  // The tool list and its Tools menu entries.
  explicit FrameTools(MainFrame* frame);
  ~FrameTools() override;
  // Compiler and project support, made after the command context.
  void CreateSupports();

  ToolList* Tools() const { return tools_.get(); }
  CompilerSupport* Compiler() const { return compiler_.get(); }
  ProjectSupport* Project() const { return project_.get(); }

  StandardOutputWindow* GetStandardOutput();
  ProjectOutputWindow* GetProjectOutput();
  CompilerOutputWindow* GetCompilerOutput();

  int CompileActiveDocument();
  // The output windows that exist take the editor font.
  void UpdateFonts();
  bool ShowToolOptions();
  // The frame closes an MDI child: an output window is detached (true for one).
  bool DetachOutputWindow(kit::MdiChild* child);
  // A document window closes: its pane is no longer the compiled one or a window's source.
  void ReleaseDocument(DocumentWindow* window);
  // The Tools pop-up of the menu bar.
  win::HMENU ToolsMenu() const;

  // CompileResultsView.
  bool LoadCompileResults(const std::string& errorFile, const std::string& directory,
                          bool bringToFront, bool& errorSeen, bool& warningSeen) override;
  // ToolOutputView.
  bool LoadToolResults(const std::string& captureFile, const std::string& directory) override;
  bool AskToolArguments(RunRequest& request) override;
  bool AskDosCommand(RunRequest& request) override;
  void SaveCurrentDocument() override;
  // ProjectResultsView.
  bool PrepareProjectOutput() override;
  bool LoadProjectResults(const std::string& errorFile, const std::string& directory,
                          bool& errorSeen, bool& warningSeen) override;
  void ShowProjectOutput() override;

 private:
  template <class W>
  W* Existing(W*& window, win::HWND& handle);

  MainFrame* frame_;
  std::unique_ptr<ToolList> tools_;
  StandardOutputWindow* standardOutput_ = nullptr;
  win::HWND standardHandle_ = nullptr;
  ProjectOutputWindow* projectOutput_ = nullptr;
  win::HWND projectHandle_ = nullptr;
  std::unique_ptr<CompilerSupport> compiler_;
  std::unique_ptr<ProjectSupport> project_;
  CompilerOutputWindow* compilerOutput_ = nullptr;
  win::HWND compilerHandle_ = nullptr;
  // The document window compiled last, given to a new Compiler Output window.
  EditPane* compiledPane_ = nullptr;
  win::HWND compiledPaneHandle_ = nullptr;
};
