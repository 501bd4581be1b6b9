#include "setup/flow/SetupFlow.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <cerrno>

#include "platform/dos/ChangeDirectory.h"
#include "platform/dos/Drive.h"
#include "platform/kit/Application.h"
#include "platform/win/Gui.h"
#include "platform/win/backend/BackendCalls.h"
#include "platform/win/peer/GlobalAtoms.h"
#include "setup/copy/FileCopy.h"
#include "setup/copy/InstallPaths.h"
#include "setup/dde/DdeClient.h"
#include "setup/flow/SetupDialogs.h"
#include "setup/flow/SetupMessages.h"

namespace setup {

namespace {

constexpr const char* kRunningAtom = "VexaSetupIsActive";

enum Message {
  kNoProgressLibrary = 1000,
  kNoMemory = 1001,
  kNoFile = 1002,
  kNoSpace = 1003,
  kNoDirectory = 1004,
  kAskCancel = 1005,
  kNotInstalled = 1006,
  kInstalled = 1009,
  kInstalledWithoutGroup = 1010,
  kNoMemoryToCopy = 1011,
  kNoDestination = 1012,
};

bool IsDirectory(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool IsFile(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::string WithSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

// The INF's default directory as a path of this system.
std::string DefaultDirectory(const SetupInf& inf) {
  std::string text = inf.DefaultDirectory();
  for (char& c : text)
    if (c == '\\') c = '/';
  return text;
}

class SystemFileBoxes : public SystemFilePrompts {
 public:
  explicit SystemFileBoxes(win::HWND owner) : owner_(owner) {}
  bool ConfirmReplace(const std::string& text) override {
    return win::MessageBox(owner_, text.c_str(), kSystemFilesCaption, win::MB_YESNO) == win::IDYES;
  }
  void ReportLocked(const std::string& text) override {
    win::MessageBox(owner_, text.c_str(), kSystemFilesCaption, win::MB_OK);
  }

 private:
  win::HWND owner_;
};

class Installation {
 public:
  Installation(kit::Application& app, const SetupEnvironment& environment, const SetupInf& inf,
               ProgressDialog& progress)
      : app_(app),
        environment_(environment),
        inf_(inf),
        progress_(progress),
        sourceFolder_(WithSlash(environment.sourceFolder)) {}

  bool ChooseDirectoryAndMakeTree();
  int CopySetupFiles();
  void FinishProgman();
  const std::string& InstallDir() const { return installDir_; }

 private:
  int Box(int id, win::UINT style, std::initializer_list<win::FormatArg> arguments = {}) {
    return SetupMessageBox(app_.Instance(), progress_.Handle(), id, kSetupCaption, style,
                           arguments);
  }
  // Message 1005: true when the user confirms the cancel.
  bool ConfirmCancel() {
    return Box(kAskCancel, win::MB_YESNO | win::MB_ICONQUESTION) == win::IDYES;
  }
  void LetMessagesThrough();
  bool Cancelled() { return progress_.Cancelled(); }
  int CreateDestinationTree();
  bool MakeDirectory(const std::string& path);
  // One attempt's answer to a failed copy: true to try again, false when cancelled.
  bool AfterFailure(int result, const FileRow& row, const std::string& label);

  kit::Application& app_;
  const SetupEnvironment& environment_;
  const SetupInf& inf_;
  ProgressDialog& progress_;
  std::string sourceFolder_;
  std::string installDir_;
};

void Installation::LetMessagesThrough() {
  win::MSG msg;
  while (win::PeekMessageA(&msg, nullptr, 0, 0, win::PM_REMOVE)) {
    if (msg.message == win::WM_QUIT) {
      win::PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    if (!win::IsDialogMessageA(progress_.Handle(), &msg)) {
      win::TranslateMessage(&msg);
      win::DispatchMessageA(&msg);
    }
  }
  if (app_.HasIdleHandlers()) app_.RunIdle();
}

bool Installation::ChooseDirectoryAndMakeTree() {
  const long long needed = inf_.SpaceNeeded();
  std::string shown = DefaultDirectory(inf_);
  for (;;) {
    InstallDirDialog dialog(inf_, shown);
    if (dialog.RunModal() != win::IDOK) return false;
    installDir_ = dialog.Directory();
    shown = installDir_;
    long long free =
        environment_.freeKiB ? environment_.freeKiB(installDir_) : FreeKiBByStatvfs(installDir_);
    if (free >= needed) {
      progress_.ShowProgress();
      if (CreateDestinationTree()) return true;
      progress_.Hide();
      continue;
    }
    Box(kNoSpace, win::MB_OK | win::MB_ICONEXCLAMATION,
        {static_cast<char>('A' + dos::CurrentDrive()), free, needed});
  }
}

bool Installation::MakeDirectory(const std::string& path) {
  if (IsDirectory(path)) return true;
  progress_.SetDetail(path);
  if (::mkdir(path.c_str(), 0777) == 0 || (errno == EEXIST && IsDirectory(path))) return true;
  Box(kNoDirectory, win::MB_OK | win::MB_ICONEXCLAMATION, {path});
  return false;
}

int Installation::CreateDestinationTree() {
  const int rows = static_cast<int>(inf_.Dirs().size());
  progress_.SetStage("Creating destination directory tree...");
  progress_.SetPosition(0);
  progress_.SetRange(rows + 1);
  progress_.SetDetail(installDir_);
  if (!MakeDirectory(installDir_) || !dos::ChangeDirectory(installDir_)) return 0;
  progress_.SetPosition(1);
  for (int row = 0; row < rows; ++row) {
    LetMessagesThrough();
    if (Cancelled()) return 0;
    const std::string& sub = inf_.Dirs()[static_cast<std::size_t>(row)].subDirectory;
    if (sub.empty() || sub == ".") {
      progress_.SetPosition(row + 2);
      continue;
    }
    // A folder on the way that is a link would lead outside the install directory.
    std::string path = DestinationPath(installDir_, ".", sub);
    if (path.empty()) {
      Box(kNoDirectory, win::MB_OK | win::MB_ICONEXCLAMATION, {JoinPath(installDir_, sub)});
      return 0;
    }
    if (!MakeDirectory(path)) return 0;
    progress_.SetPosition(row + 2);
  }
  return 1;
}

bool Installation::AfterFailure(int result, const FileRow& row, const std::string& label) {
  bool cancel = false;
  if (result == kCopySourceUnreadable) {
    std::string prompt = label + " for file " + row.fileName;
    InsertDiskDialog disk(inf_, prompt, sourceFolder_);
    if (disk.RunModal() == win::IDOK)
      sourceFolder_ = WithSlash(disk.Folder());
    else
      cancel = true;
  } else {
    int id = result == kCopyNoMemory ? kNoMemoryToCopy : kNoDestination;
    cancel = Box(id, win::MB_RETRYCANCEL | win::MB_ICONEXCLAMATION) != win::IDRETRY;
  }
  return !(cancel && ConfirmCancel());
}

int Installation::CopySetupFiles() {
  const int rows = static_cast<int>(inf_.Files().size());
  progress_.SetStage("Copying files...");
  progress_.SetPosition(0);
  progress_.SetRange(rows);
  SystemFileBoxes systemBoxes(progress_.Handle());
  for (int i = 0; i < rows; ++i) {
    const FileRow& row = inf_.Files()[static_cast<std::size_t>(i)];
    const std::string label = inf_.FileDiskLabel(i);
    progress_.SetDetail(row.description);
    const std::string destination =
        DestinationPath(installDir_, inf_.FileSubDirectory(i), row.fileName);
    // Decided once per row: a replaced system file comes back when the copy never succeeds.
    SystemFileUpdate update;
    for (;;) {
      LetMessagesThrough();
      if (Cancelled()) return 0;
      const std::string source = SourcePath(sourceFolder_, row.fileName);
      std::string target = destination;
      int result = kCopied;
      bool skipped = false;
      if (source.empty() || !IsFile(source)) {
        result = kCopySourceUnreadable;
      } else if (row.system) {
        SystemFileUpdate::Decision decision =
            update.Decide(source, row.fileName, environment_.systemFolders, systemBoxes);
        if (decision == SystemFileUpdate::kUndecided)
          result = kCopySourceUnreadable;
        else if (decision == SystemFileUpdate::kSkip)
          skipped = true;
        else
          target = update.Destination();
      }
      if (skipped) break;
      if (result == kCopied) {
        if (target.empty())
          result = kCopyDestinationNotWritable;
        else
          result = row.compressed ? ExpandFile(source, target) : CopyFileKeepTime(source, target);
      }
      if (result == kCopied) {
        update.Keep();
        break;
      }
      if (!AfterFailure(result, row, label)) return 0;
    }
    progress_.SetPosition(i + 1);
  }
  return 1;
}

void Installation::FinishProgman() {
  progress_.Send(kShowProgmanStage);
  LetMessagesThrough();
  if (CreateProgmanItems(app_.Instance(), inf_, installDir_))
    Box(kInstalled, win::MB_OK | win::MB_ICONINFORMATION, {installDir_});
  else
    Box(kInstalledWithoutGroup, win::MB_OK | win::MB_ICONEXCLAMATION);
}

// The progress library, loaded for the run.
class ProgressLibrary {
 public:
  explicit ProgressLibrary(const std::string& path) {
    if (IsFile(path)) handle_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  }
  ~ProgressLibrary() {
    if (handle_) ::dlclose(handle_);
  }
  ProgressLibrary(const ProgressLibrary&) = delete;
  ProgressLibrary& operator=(const ProgressLibrary&) = delete;
  bool Loaded() const { return handle_ != nullptr; }

 private:
  void* handle_ = nullptr;
};

// Holds the program-wide "running" atom: a second installer finds it and ends at once.
class RunningMark {
 public:
  RunningMark() {
    if (win::GlobalFindAtomA(kRunningAtom) == 0) atom_ = win::GlobalAddAtomA(kRunningAtom);
  }
  ~RunningMark() {
    if (atom_) win::GlobalDeleteAtom(atom_);
  }
  RunningMark(const RunningMark&) = delete;
  RunningMark& operator=(const RunningMark&) = delete;
  bool First() const { return atom_ != 0; }

 private:
  win::ATOM atom_ = 0;
};

}  // namespace

long long FreeKiBByStatvfs(const std::string& path) {
  std::string existing = path.empty() ? std::string(".") : path;
  for (;;) {
    struct statvfs status {};
    if (::statvfs(existing.c_str(), &status) == 0)
      return static_cast<long long>(status.f_bavail) * static_cast<long long>(status.f_frsize) /
             1024;
    std::size_t slash = existing.find_last_of('/');
    if (existing == "/" || slash == std::string::npos) return 0;
    existing = slash == 0 ? std::string("/") : existing.substr(0, slash);
  }
}

int RunSetup(kit::Application& app, const SetupEnvironment& environment) {
  RunningMark running;
  if (!running.First()) return 0;
  if (!RegisterDdeClientClass(app.Instance())) return 0;
  const std::string source = WithSlash(environment.sourceFolder);
  auto box = [&](int id, std::initializer_list<win::FormatArg> arguments = {}) {
    SetupMessageBox(app.Instance(), nullptr, id, kSetupCaption, win::MB_OK | win::MB_ICONSTOP,
                    arguments);
  };
  ProgressLibrary library(source + kProgressLibrary);
  if (!library.Loaded()) {
    box(kNoProgressLibrary);
    return 0;
  }
  SetupInf inf;
  const std::string infPath = source + "SETUP.INF";
  int read = inf.Read(infPath);
  if (read == kInfNoMemory) {
    box(kNoMemory);
    return 0;
  }
  if (read == kInfCannotOpen) {
    box(kNoFile, {infPath});
    return 0;
  }
  if (read != kInfRead) {
    win::MessageBox(nullptr, inf.RefusalText(infPath).c_str(), kSetupCaption,
                    win::MB_OK | win::MB_ICONSTOP);
    return 0;
  }
  {
    ProgressDialog progress(inf);
    Installation installation(app, environment, inf, progress);
    if (installation.ChooseDirectoryAndMakeTree()) {
      if (installation.CopySetupFiles())
        installation.FinishProgman();
      else
        SetupMessageBox(app.Instance(), progress.Handle(), kNotInstalled, kSetupCaption,
                        win::MB_OK | win::MB_ICONSTOP);
    }
    progress.Hide();
  }
  return 0;
}

}  // namespace setup
