// The user's tools: the Tools menu's runs, kept in the tool file "VexaTool.INF" of the
// qConfig folder, and the runs of a tool, the DOS command line and the DOS session.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editor/automation/runner/ProcessRunner.h"
#include "editor/automation/runner/RunRequest.h"
#include "platform/kit/EventHandler.h"
#include "platform/kit/Timer.h"
#include "platform/win/Types.h"

class MainStatusBar;

// Where captured output goes: the Standard Output window of the main frame.
class ToolOutputView {
 public:
  virtual ~ToolOutputView() = default;
  // Clears the window, writes the banner and loads the capture file; false when it could
  // not be read.
  virtual bool LoadToolResults(const std::string& captureFile, const std::string& directory) = 0;
  // The Program Arguments dialog on the request; false when cancelled.
  virtual bool AskToolArguments(RunRequest& request) {
    (void)request;
    return true;
  }
  // The DOS Command Line dialog on the request; false when cancelled.
  virtual bool AskDosCommand(RunRequest& request) {
    (void)request;
    return false;
  }
  // Saves the current document before a tool that asks for it.
  virtual void SaveCurrentDocument() {}
};

class ToolList : public kit::EventHandler {
 public:
  static constexpr int kMaxTools = 15;  // ToolsExecute1 ... ToolsExecute15
  static constexpr int kPollMs = 350;
  static constexpr char kFileName[] = "VexaTool.INF";
  // Record sizes on disk by layout version.
  static constexpr int kRecordSize100 = 817;
  static constexpr int kRecordSize101 = 819;
  static constexpr int kRecordSize102 = 821;

  explicit ToolList(MainStatusBar* statusBar = nullptr, ToolOutputView* view = nullptr);
  ~ToolList() override;

  // Both report their failures on the status line; 1 done.
  int Load();
  int Save();

  int Count() const { return static_cast<int>(tools_.size()); }
  RunRequest& Tool(int n) { return *tools_[static_cast<std::size_t>(n)]; }
  // Appends a tool; false at the limit of the menu.
  bool Add(const RunRequest& tool);
  void Remove(int n);
  RunRequest* FindTool(const char* name);

  static constexpr int kFirstToolId = 1059;
  static constexpr int kSeparatorId = 2000;
  // The tools as items of the Tools pop-up; the separator only at the first build.
  void AppendMenuItems(win::HMENU menu, int removedBefore);
  void RebuildMenu(win::HMENU menu);

  bool RunTool(int n);
  // Runs a request (asking for its arguments and saving the document first when it says
  // so): captured ones are awaited, the others left to run.
  bool Execute(RunRequest request);
  // The DOS Command Line dialog, then the command's run, always captured.
  bool RunDosCommand();
  // Opens an interactive session (a terminal running the user's shell) in the folder, or
  // in the current one for an empty text; nobody waits for it.
  bool RunDosShell(const char* directory);
  bool Busy() const { return busy_; }
  void OnTimer();
  void ShowResults(bool beep);
  ProcessRunner& ToolRunner() { return *toolRunner_; }
  void SetView(ToolOutputView* view) { view_ = view; }

 private:
  bool RunCaptured(const RunRequest& request);
  void Report(const char* text, int beepKind, int transient = 1);
  std::string FilePath() const;

  MainStatusBar* statusBar_;
  ToolOutputView* view_;
  std::vector<std::unique_ptr<RunRequest>> tools_;
  bool busy_ = false;
  std::unique_ptr<kit::Timer> timer_;
  std::unique_ptr<ProcessRunner> toolRunner_;
  std::unique_ptr<ProcessRunner> commandRunner_;
  ProcessRunner* currentRunner_ = nullptr;
};
