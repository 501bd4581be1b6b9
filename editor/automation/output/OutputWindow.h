// The MDI children that list captured output: the Standard Output (tools, DOS commands,
// macro messages), the Compiler Output and the Project Output. Each shows its lines in an
// `OutputListBox`; choosing a line opens the file and line it names.
#pragma once

#include <string>

#include "editor/automation/output/OutputLineParser.h"
#include "editor/automation/output/OutputLog.h"
#include "editor/commands/context/ContextSeams.h"
#include "editor/view/window/DocumentFrame.h"

class CommandContext;
class EditPane;
class OutputListBox;

class OutputWindow : public DocumentFrame, public ContextOutputWindow {
 public:
  OutputWindow(DocumentHost* host, const char* caption, int windowKind, OutputLog::Kind logKind);
  ~OutputWindow() override;

  void Clear();
  void AddBanner();
  bool AddOutputLine(const char* text) override;
  // Clears the list and, with a pane whose window exists, writes the banner.
  virtual void SetSourceWindow(EditPane* pane);
  // A closing MDI child: true when it held the kept pane (then the list starts again).
  bool ReleaseSourceWindow(EditPane* pane);
  EditPane* SourcePane();
  // Loads a capture or error file after the owner's Clear and AddBanner; true when read.
  virtual bool LoadResults(const std::string& file, const std::string& directory,
                           bool bringToFront) = 0;

  int GoToFileLine(const char* file, int line);
  int ShowSelectedLine();
  void SetRedraw(bool on);
  void UpdateFont();
  // Called by the frame when it closes the window.
  virtual void Detach();
  virtual void OnEnterKey();

  // ContextOutputWindow.
  win::HWND Window() const override { return Handle(); }
  std::string SelectedLineFile() const override;
  std::string DocumentFileName() const override;
  void CopyToClipboard() override;
  void ShowAndFocus(int showCommand) override;

  const OutputLog& Log() const { return log_; }
  int Selection() const;
  void Select(int index);
  int LineCount() const;
  std::string LineText(int index) const;

 protected:
  virtual void OnSelectionChange();
  virtual bool GoToSelectedLine() = 0;
  // Opens the file the selected line names at the line it names; reports when it names none.
  bool GoToNamedFile();
  // Adds what the log holds beyond the list's lines.
  void SyncList();
  void ShowInDisplayMode();
  void Report(const char* text, int beepKind, int transient);
  bool LoadLog(const std::string& file, const std::string& directory, const std::string& sourceName,
               bool bringToFront);
  CommandContext* Context() const;

  int OnClose() override;
  int OnFocus(bool gained, win::HWND other) override;
  int OnMdiActivate(win::UINT message, win::WPARAM wParam, win::LPARAM lParam) override;

  OutputLog log_;
  OutputListBox* list_;  // deleted with its window
  OutputLineParser parser_;
  std::string workingDirectory_;

 private:
  win::LRESULT OnListSelect(const kit::Event&);
  win::LRESULT OnListDoubleClick(const kit::Event&);

  int shownLines_ = 0;
  EditPane* sourcePane_ = nullptr;
  win::HWND sourcePaneWindow_ = nullptr;
};

class StandardOutputWindow : public OutputWindow {
 public:
  explicit StandardOutputWindow(DocumentHost* host);
  bool LoadResults(const std::string& file, const std::string& directory,
                   bool bringToFront) override;

 protected:
  bool GoToSelectedLine() override;
};
