/*
 * Starts one child at a time and watches it without blocking. Prepare turns a request into a shell
 * command line, a folder and redirections; RunPrepared starts that with posix_spawn, and Run does
 * both. Nothing here announces the end: the caller must keep asking IsDone, which reaps the child
 * and records its exit status. A failed start leaves a status, and FailureText turns it into the
 * message to show.
 */
#include "editor/automation/runner/ProcessRunner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "editor/automation/runner/ChildReaper.h"
#include "editor/commands/location/CommandLineVariables.h"
#include "editor/document/helpers/FileHelpers.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/options/EditorOptions.h"

extern char** environ;

namespace {

constexpr char kCaptureName[] = "VexaPip.dat";

std::string DefaultCaptureFile() {
  const EditorOptions* options = EditorOptions::Instance();
  std::string folder = options ? options->SettingsFolder() : CurrentDirectory();
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder + kCaptureName;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The terminal emulator of an interactive session: $TERMINAL, else x-terminal-emulator,
// else xterm; empty when none is found.
std::string TerminalProgram() {
  std::vector<std::string> candidates;
  if (const char* chosen = std::getenv("TERMINAL"); chosen && *chosen) candidates.push_back(chosen);
  candidates.push_back("x-terminal-emulator");
  candidates.push_back("xterm");
  for (std::string name : candidates)
    if (FindProgramOnPath(name)) return name;
  return {};
}

// The editor's environment with the program folder at the end of PATH (so that a command
// typed as "qStdErr ..." finds the program beside the editor without shadowing any other)
// and, when asked, English messages.
class ChildEnvironment {
 public:
  // Copies environ, holding back the entries it replaces and adding them again at the end. With
  // LC_ALL=de_DE.UTF-8 and English messages asked for, the child gets LANG=de_DE.UTF-8,
  // LC_MESSAGES=C and LC_CTYPE=C.
  explicit ChildEnvironment(bool englishMessages) {
    std::string allLocale;
    for (char** entry = environ; *entry; ++entry) {
      const std::string text = *entry;
      if (text.rfind("PATH=", 0) == 0) {
        path_ = text.substr(5);
        continue;
      }
      if (englishMessages && text.rfind("LC_MESSAGES=", 0) == 0) continue;
      if (englishMessages && text.rfind("LC_CTYPE=", 0) == 0) continue;
      // LC_ALL would hide LC_MESSAGES: its locale goes on as LANG for the other categories.
      if (englishMessages && text.rfind("LC_ALL=", 0) == 0) {
        allLocale = text.substr(7);
        continue;
      }
      if (englishMessages && !allLocale.empty() && text.rfind("LANG=", 0) == 0) continue;
      texts_.push_back(text);
    }
    if (englishMessages) {
      if (!allLocale.empty()) {
        // environ has no fixed order: this drops a LANG that came before LC_ALL, the test in the
        // loop one that came after.
        std::erase_if(texts_, [](const std::string& t) { return t.rfind("LANG=", 0) == 0; });
        texts_.push_back("LANG=" + allLocale);
      }
      texts_.push_back("LC_MESSAGES=C");
      // The output windows show 8-bit text: gcc quotes names with plain apostrophes then,
      // not with UTF-8 quotation marks.
      texts_.push_back("LC_CTYPE=C");
    }
    const std::string programFolder = FolderOf(GetModulePath());
    std::string path = path_.empty() ? "/usr/local/bin:/usr/bin:/bin" : path_;
    if (!programFolder.empty()) path += ":" + programFolder;
    texts_.push_back("PATH=" + path);
    // Taken only when texts_ is complete: another push_back could move the strings and leave these
    // pointers dangling.
    for (std::string& text : texts_) pointers_.push_back(text.data());
    pointers_.push_back(nullptr);
  }
  char** Entries() { return pointers_.data(); }

 private:
  std::string path_;
  std::vector<std::string> texts_;
  std::vector<char*> pointers_;
};

int StatusOfSpawnError(int error) {
  switch (error) {
    case ENOENT:
      return ProcessRunner::kFileNotFound;
    case ENOTDIR:
      return ProcessRunner::kPathNotFound;
    default:
      return ProcessRunner::kFailed;
  }
}

// Asks for search permission, which chdir needs, and not for write permission.
bool IsUsableDirectory(const std::string& directory) {
  struct stat info {};
  return ::stat(directory.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
         ::access(directory.c_str(), X_OK) == 0;
}

}  // namespace

ProcessRunner::ProcessRunner() : captureFile_(DefaultCaptureFile()) {}

ProcessRunner::ProcessRunner(std::string captureFile) : captureFile_(std::move(captureFile)) {}

ProcessRunner::~ProcessRunner() {
  // A child may outlive its runner; it is handed on so that it is still reaped when it ends.
  if (!IsDone()) ChildReaper::Instance().Adopt(child_);
}

int ProcessRunner::Prepare(const RunRequest& request) {
  prepared_ = false;
  tooLong_ = false;
  showMode_ = request.showMode;
  // Expanded into room well beyond the field, so that an expansion that does not fit is
  // refused here instead of being run with pieces left out.
  std::vector<char> expanded(4 * (RunRequest::kTextLength + 1));
  ExpandCommandLine(expanded.data(), expanded.size(), request.arguments.c_str(),
                    VariableValues::kQuotedForShell);
  arguments_ = expanded.data();
  // A null character inside the arguments would cut them short at c_str(), so the comparison of
  // lengths refuses such a request too.
  const bool argumentsFit = arguments_.size() <= RunRequest::kTextLength &&
                            std::strlen(request.arguments.c_str()) == request.arguments.size() &&
                            arguments_.size() + 1 < expanded.size();

  terminal_.clear();
  const std::string program = QuoteForShell(request.program);
  switch (request.kind) {
    case RunRequest::kDosCommand:
      command_ = arguments_;
      if (arguments_.empty()) {
        terminal_ = TerminalProgram();
        command_ = terminal_;  // none found: the start fails with "File not found."
      }
      break;
    case RunRequest::kWindowsProgram:
      // exec replaces the shell, so child_ is the program itself and its exit or signal is seen
      // directly.
      command_ = "exec " + program + (arguments_.empty() ? "" : " " + arguments_);
      break;
    default:
      command_ = program + (arguments_.empty() ? "" : " " + arguments_);
      break;
  }
  title_ = ProgramTail(request.program) + " " + arguments_;
  mergeErrors_ = request.standardError != 0;
  // Errors are merged by pointing descriptor 2 at descriptor 1, so merging brings capture with it.
  capture_ = request.capture != 0 || mergeErrors_;
  if (request.kind == RunRequest::kDosCommand && arguments_.empty()) capture_ = false;
  directory_ = request.directory.empty() ? CurrentDirectory() : request.directory;
  if (!argumentsFit || command_.size() > kCommandLength) {
    // prepared_ stays false here, so a following RunPrepared fails, and tooLong_ makes FailureText
    // give the specific message.
    tooLong_ = true;
    status_ = kFailed;
    return 0;
  }
  // The program of a Windows kind is started itself: one that is not there fails the start.
  if (request.kind == RunRequest::kWindowsProgram) {
    std::string found = request.program;
    // The shell would start even when the program is absent and fail only later with status 127;
    // the empty command makes StartProcess return kFileNotFound instead.
    if (!FindProgramOnPath(found)) command_.clear();
  }
  prepared_ = true;
  return 1;
}

// A start does not use up the preparation, so the same command can be run again once the child has
// ended.
bool ProcessRunner::RunPrepared() {
  if (!prepared_) {
    status_ = kFailed;
    return false;
  }
  status_ = StartProcess();
  // A refusal while a child runs leaves that child watched.
  if (status_ != kBusy) done_ = status_ != kStarted;
  return status_ == kStarted;
}

bool ProcessRunner::Run(const RunRequest& request) {
  Prepare(request);
  return RunPrepared();
}

int ProcessRunner::StartProcess() {
  if (!IsDone()) return kBusy;
  tooLong_ = false;
  if (!IsUsableDirectory(directory_)) return kBadDirectory;
  if (command_.empty()) return kFileNotFound;
  // Old output must not pass for this run's, and the mode 0600 below takes effect only on a newly
  // created file.
  if (capture_) ::unlink(captureFile_.c_str());

  posix_spawn_file_actions_t actions;
  if (::posix_spawn_file_actions_init(&actions) != 0) return kFailed;
  posix_spawnattr_t attributes;
  if (::posix_spawnattr_init(&attributes) != 0) {
    ::posix_spawn_file_actions_destroy(&actions);
    return kFailed;
  }
  // Signals the editor ignores or blocks would stay so in the child.
  sigset_t defaults;
  sigfillset(&defaults);
  // The system does not let the handling of these two signals be changed, so they are left out of
  // the set.
  sigdelset(&defaults, SIGKILL);
  sigdelset(&defaults, SIGSTOP);
  sigset_t unblocked;
  sigemptyset(&unblocked);
  // A setting that is refused leaves ready false and ends as EINVAL, that is kFailed, so no child
  // starts half set up. The new session detaches the child from the editor's controlling terminal.
  bool ready = ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF |
                                                           POSIX_SPAWN_SETSIGMASK) == 0 &&
               ::posix_spawnattr_setsigdefault(&attributes, &defaults) == 0 &&
               ::posix_spawnattr_setsigmask(&attributes, &unblocked) == 0 &&
               ::posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0) == 0 &&
               ::posix_spawn_file_actions_addchdir_np(&actions, directory_.c_str()) == 0;
  if (ready && capture_)
    ready = ::posix_spawn_file_actions_addopen(&actions, 1, captureFile_.c_str(),
                                               O_WRONLY | O_CREAT | O_TRUNC, 0600) == 0;
  // Must follow the opening of descriptor 1, since file actions run in the order added; otherwise
  // errors would go to the old output.
  if (ready && mergeErrors_) ready = ::posix_spawn_file_actions_adddup2(&actions, 1, 2) == 0;
  // Keeps the editor's other open descriptors out of the child; 0 to 2 remain.
  if (ready) ready = ::posix_spawn_file_actions_addclosefrom_np(&actions, 3) == 0;

  std::string shell = "/bin/sh", flag = "-c", line = command_, dash = "-e";
  std::string session =
      std::getenv("SHELL") && *std::getenv("SHELL") ? std::getenv("SHELL") : "/bin/sh";
  // argv points into the strings above, which live until the spawn call returns. posix_spawn takes
  // argv[0] as a path and does not search PATH.
  std::vector<char*> argv;
  if (!terminal_.empty()) {
    argv = {terminal_.data(), dash.data(), session.data(), nullptr};
  } else {
    argv = {shell.data(), flag.data(), line.data(), nullptr};
  }
  ChildEnvironment environment(englishMessages_);
  pid_t child = 0;
  int error = ready ? ::posix_spawn(&child, argv[0], &actions, &attributes, argv.data(),
                                    environment.Entries())
                    : EINVAL;
  ::posix_spawnattr_destroy(&attributes);
  ::posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number itself. A command that the shell cannot find is no error
  // here; it shows later as exit status 127.
  if (error != 0) {
    child_ = 0;
    // The folder may have gone between the check and the start.
    if (!IsUsableDirectory(directory_)) return kBadDirectory;
    return StatusOfSpawnError(error);
  }
  child_ = child;
  exitStatus_ = -1;
  return kStarted;
}

// Polls with WNOHANG, so it does not wait for the child. An ended child can be reaped only once,
// hence done_ and exitStatus_ keep the outcome for later calls.
bool ProcessRunner::IsDone() {
  if (done_) return true;
  if (child_ <= 0) {
    done_ = true;
    return true;
  }
  int status = 0;
  const pid_t ended = ::waitpid(child_, &status, WNOHANG);
  if (ended == 0) return false;
  // A child killed by signal 9 gives 137. If waitpid fails, the child counts as done and
  // exitStatus_ stays -1.
  if (ended == child_) {
    if (WIFEXITED(status)) exitStatus_ = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) exitStatus_ = 128 + WTERMSIG(status);
  }
  // Once the child is reaped the system may give its number to another process, so it must not be
  // waited for again.
  child_ = 0;
  done_ = true;
  return true;
}

const char* ProcessRunner::StatusText(int code) {
  // The general failure text, kept for a code that has no case below.
  int id = 4153;
  switch (code) {
    case kStarted:
      id = 4152;
      break;
    case kBusy:
      id = 4148;
      break;
    case kFileNotFound:
      id = 4134;
      break;
    case kPathNotFound:
      id = 4135;
      break;
    case kBadDirectory:
      id = 4136;
      break;
    default:
      break;
  }
  return TheMessageText().Load(id);
}

const char* ProcessRunner::FailureText() const {
  // Asked first because status_ is then only the general kFailed.
  if (tooLong_) return TheMessageText().Load(kTooLongText);
  return StatusText(status_);
}
