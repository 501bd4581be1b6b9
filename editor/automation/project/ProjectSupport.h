// The current project (a make file): its make command, run through a batch file (a shell
// script) that writes make's messages into an error file, or through a user-named run file;
// polled until it ends, its messages then shown in the Project Output window.
#pragma once

#include <memory>
#include <string>

#include "editor/automation/runner/ProcessRunner.h"
#include "editor/commands/context/ContextSeams.h"
#include "platform/kit/EventHandler.h"
#include "platform/kit/Timer.h"

class MainStatusBar;

// Where a make's results go: the Project Output window of the main frame.
class ProjectResultsView {
 public:
  virtual ~ProjectResultsView() = default;
  // Clears the window and writes the banner; false when there is no window.
  virtual bool PrepareProjectOutput() = 0;
  // Loads the error file into the window prepared; false when it could not be read.
  virtual bool LoadProjectResults(const std::string& errorFile, const std::string& directory,
                                  bool& errorSeen, bool& warningSeen) = 0;
  // Shows the window in the display mode with the focus.
  virtual void ShowProjectOutput() = 0;
};

class ProjectSupport : public kit::EventHandler, public ContextProject {
 public:
  static constexpr int kPollMs = 400;
  static constexpr char kBatchName[] = "VexaCC.BAT";
  static constexpr int kAlreadyRunning = 4148;

  explicit ProjectSupport(MainStatusBar* statusBar = nullptr, ProjectResultsView* view = nullptr);
  ~ProjectSupport() override;

  void ReadSettings();
  void WriteSettings() const;
  void SetProjectPaths();

  // Makes the path the current project (an empty one closes it).
  void SetProject(const std::string& path);
  // The Open Project dialog; true when a project is loaded afterwards.
  bool OpenProject();
  void CloseProject();
  bool Make();
  bool Running() const { return running_; }
  void OnTimer();
  bool ShowResults(bool beep);

  // The Project Options dialog's side.
  bool ParseCommandText(const char* typed);
  std::string CommandPreview();
  void SetRunFile(const char* text);

  bool Loaded() const { return loaded_; }
  const std::string& CurrentPath() const { return currentPath_; }
  const std::string& ProjectFolder() const { return projectFolder_; }
  const std::string& ProjectName() const { return projectName_; }
  const std::string& BaseName() const { return baseName_; }
  const std::string& ErrorFile() const { return errorFile_; }
  const std::string& BatchFilePath() const { return batchFilePath_; }
  int Status() const { return status_; }
  ProcessRunner& Runner() { return *runner_; }

  // ContextProject.
  std::string ProjectFileName() const override { return loaded_ ? currentPath_ : std::string(); }

  // The settings of the INI section "Project".
  std::string command = "make -f %s";
  std::string sampleName = "SAMPLE.MAK";
  std::string runFile = kBatchName;
  int debug = 0;
  int wait = 0;
  int batchMode = 1;
  int display = 7;

 private:
  bool PrepareMake(std::string& program, std::string& arguments, std::string& shown);
  bool WriteMakeBatch();
  std::string ErrorPath() const;
  void Report(const char* text, int beepKind, int transient);

  MainStatusBar* statusBar_;
  ProjectResultsView* view_;
  std::unique_ptr<ProcessRunner> runner_;
  std::unique_ptr<kit::Timer> timer_;
  bool loaded_ = false;
  bool running_ = false;
  int status_ = 0;
  std::string currentPath_;
  std::string batchFilePath_;
  std::string makeCommand_;
  std::string projectFolder_;
  std::string projectName_;
  std::string baseName_;
  std::string errorFile_;
};
