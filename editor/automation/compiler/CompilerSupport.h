// Compiles one document with the configured command, through a batch file (a shell script)
// that writes the compiler's messages into an error file, or through a user-named run file;
// polls the compile and hands the error file to the Compiler Output window at its end.
#pragma once

#include <memory>
#include <string>

#include "editor/automation/runner/ProcessRunner.h"
#include "editor/document/helpers/MessageText.h"
#include "platform/kit/EventHandler.h"
#include "platform/kit/Timer.h"

class MainStatusBar;

// Where a compile's results go: the Compiler Output window of the main frame.
class CompileResultsView {
 public:
  virtual ~CompileResultsView() = default;
  // Clears the window, writes the banner and loads the error file (the directory locates
  // the names in it); false when the file could not be read. errorSeen and warningSeen
  // tell what the lines reported.
  virtual bool LoadCompileResults(const std::string& errorFile, const std::string& directory,
                                  bool bringToFront, bool& errorSeen, bool& warningSeen) = 0;
};

struct CompilerCommand {
  std::string extension;  // empty: the generic command, for every extension
  // "%s" stands for the compiled file, "%%" for one '%'; any other '%' is itself.
  std::string command;
};

class CompilerSupport : public kit::EventHandler {
 public:
  static constexpr int kPollMs = 400;
  static constexpr char kBatchName[] = "VexaCC.BAT";

  explicit CompilerSupport(MainStatusBar* statusBar = nullptr, CompileResultsView* view = nullptr);
  ~CompilerSupport() override;

  void ReadSettings();
  void WriteSettings() const;

  // Starts the compile of the file at path (saved by the caller); true when it started.
  bool Compile(const std::string& path);
  bool Busy() const { return busy_; }
  void OnTimer();
  bool ShowResults(bool bringToFront, bool beep);
  // Deletes the error file and, in batch mode without debug, the batch file.
  void DeleteWorkFiles();

  // Entries of the options dialog; the only index is 0.
  bool ParseCommandText(const char* typed);
  bool AddEntry(const char* typed, int index);
  bool ReplaceEntry(const char* typed, int index);
  bool DeleteEntry(int index);
  std::string EntryPreview(int index) const;
  int FindEntry(const char* extension) const;
  int FindEntryText(const char* text) const;
  // The command for a file's extension, $-variables expanded; empty when there is none.
  std::string CommandFor(const std::string& extension) const;
  std::string EntryText(int index) const;
  void SetEntryFromText(const char* text, int index);
  const CompilerCommand& Entry() const { return entry_; }
  const char* Message() const { return message_.Text(); }

  // The file names of the last compile.
  const std::string& Directory() const { return directory_; }
  const std::string& FilePath() const { return filePath_; }
  const std::string& BaseName() const { return baseName_; }
  const std::string& ErrorFile() const { return errorFile_; }
  const std::string& BatchFilePath() const { return batchFilePath_; }
  ProcessRunner& Runner() { return *runner_; }

  // The settings of the INI section "Compiler".
  std::string runFile = kBatchName;
  int debug = 0;
  int wait = 0;
  int batchMode = 1;
  int display = 7;

 private:
  bool PrepareFileNames(const std::string& path);
  bool WriteBatchFile();
  bool CheckIndex(int index);
  void Report(const char* text, int beepKind, int transient);

  MainStatusBar* statusBar_;
  CompileResultsView* view_;
  std::unique_ptr<ProcessRunner> runner_;
  std::unique_ptr<kit::Timer> timer_;
  bool busy_ = false;
  int status_ = 0;
  std::string batchFilePath_;
  std::string batchCommand_;
  std::string otherCommand_;
  std::string directory_;
  std::string filePath_;
  std::string baseName_;
  std::string errorFile_;
  CompilerCommand scratch_;
  CompilerCommand entry_;
  mutable MessageText message_;
};

// The command with its "%s" replaced by the value and "%%" by '%'; every other character,
// '%' included, is taken as it is: a user's text is never a format.
std::string FillCommand(const std::string& command, const std::string& value);

// The batch file (a shell script) that runs a command with its messages in the error file;
// with debug the shell echoes each line and the script waits for Enter at its end.
std::string BatchScript(const std::string& command, const std::string& errorFile, int debug);
