// Starts one child at a time for its owner and answers, without waiting, whether it has
// ended. Children run through /bin/sh -c in their folder, in a session of their own, with
// standard input from /dev/null and no descriptor of the editor beyond its standard output
// and error; a capture goes into the capture file through the child's own descriptors.
#pragma once

#include <sys/types.h>

#include <string>

#include "editor/automation/runner/RunRequest.h"

class ProcessRunner {
 public:
  // Result codes of a start.
  enum : int {
    kStarted = 0,
    kFailed = 1,  // another failure, or nothing prepared
    kBusy = 2,    // a child of this runner still runs
    kFileNotFound = 3,
    kPathNotFound = 4,
    kBadDirectory = 5,
  };
  static constexpr std::size_t kCommandLength = 510;
  static constexpr int kTooLongText = 4180;

  // The capture file "VexaPip.dat" in the settings folder, which is the user's own.
  ProcessRunner();
  explicit ProcessRunner(std::string captureFile);
  ProcessRunner(const ProcessRunner&) = delete;
  ProcessRunner& operator=(const ProcessRunner&) = delete;
  // A child still running is left to run; it is reaped when it ends (ChildReaper).
  ~ProcessRunner();

  // Builds title, command line and folder. 0 (and nothing prepared) when the expanded
  // arguments or the command line do not fit their fields.
  int Prepare(const RunRequest& request);
  bool RunPrepared();
  bool Run(const RunRequest& request);
  bool IsDone();

  // Compile and make read the messages of gcc and make: English ones (LC_MESSAGES=C).
  void SetEnglishMessages(bool on) { englishMessages_ = on; }

  int Status() const { return status_; }
  // The text for the last start's failure (or for a command line that did not fit).
  const char* FailureText() const;
  static const char* StatusText(int code);
  // The exit code of the child that ended last, 128 + the signal that ended it, -1 unknown.
  int ExitStatus() const { return exitStatus_; }
  pid_t Child() const { return child_; }

  const std::string& Title() const { return title_; }
  const std::string& Arguments() const { return arguments_; }
  const std::string& Directory() const { return directory_; }
  const std::string& Command() const { return command_; }
  const std::string& CaptureFile() const { return captureFile_; }
  bool Captures() const { return capture_; }
  bool MergesErrors() const { return mergeErrors_; }

 private:
  int StartProcess();

  pid_t child_ = 0;
  int status_ = kStarted;
  int exitStatus_ = -1;
  std::string title_;
  int showMode_ = 0;
  std::string arguments_;
  std::string directory_;
  std::string command_;   // what the shell runs
  std::string terminal_;  // set for an interactive session: the terminal emulator to open
  std::string captureFile_;
  bool capture_ = false;
  bool mergeErrors_ = false;
  bool englishMessages_ = false;
  bool done_ = true;
  bool prepared_ = false;
  bool tooLong_ = false;
};
