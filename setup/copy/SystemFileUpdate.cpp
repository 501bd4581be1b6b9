#include "setup/copy/SystemFileUpdate.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "setup/copy/InstallPaths.h"

namespace setup {

namespace {

const char* kWindowsQuestion =
    "An older version of the system file '%s' already exists in the\nWindows directory! Do you "
    "wish the install "
    "program to overwrite the\nolder version of the file?";
const char* kSystemQuestion =
    "An older version of the file '%s' already exists in the\nWindows System directory! Do you "
    "wish the install "
    "program to \noverwrite the older version of the file?";
const char* kLockedMessage =
    "The system file '%s' is currently locked by the system. To update \nthis file you will need "
    "to copy it by hand "
    "from the install disks.";

std::string WithName(const char* format, const std::string& name) {
  std::string text = format;
  text.replace(text.find("%s"), 2, name);
  return text;
}

// Modification times in two-second steps, the resolution of the DOS time a
// plain copy carries, so a file installed earlier never looks older.
bool ModificationTime(const std::string& path, long long& time) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  time = static_cast<long long>(status.st_mtim.tv_sec) / 2;
  return true;
}

}  // namespace

SystemFileUpdate::~SystemFileUpdate() { Restore(); }

SystemFileUpdate::Decision SystemFileUpdate::Decide(const std::string& source,
                                                    const std::string& fileName,
                                                    const SystemFolders& folders,
                                                    SystemFilePrompts& prompts) {
  if (decision_ != kUndecided) return decision_;
  long long sourceTime = 0;
  if (!ModificationTime(source, sourceTime)) return decision_;
  decision_ = kSkip;
  const struct {
    const std::string& folder;
    const char* question;
  } places[] = {{folders.windows, kWindowsQuestion}, {folders.system, kSystemQuestion}};
  for (const auto& place : places) {
    if (place.folder.empty()) continue;
    std::string old = JoinPath(place.folder, fileName);
    long long oldTime = 0;
    if (!ModificationTime(old, oldTime) || sourceTime <= oldTime) continue;
    // Only an older copy is ever replaced; No leaves the file out.
    if (prompts.ConfirmReplace(WithName(place.question, fileName)) &&
        MoveAside(old, fileName, prompts)) {
      decision_ = kReplace;
      destination_ = old;
    }
    break;
  }
  return decision_;
}

bool SystemFileUpdate::MoveAside(const std::string& old, const std::string& fileName,
                                 SystemFilePrompts& prompts) {
  std::string backup = old;
  // A name that already ends in "~" would be its own backup, and deleted.
  if (backup.back() == '~')
    backup += '~';
  else
    backup.back() = '~';
  ::unlink(backup.c_str());
  if (std::rename(old.c_str(), backup.c_str()) != 0) {
    prompts.ReportLocked(WithName(kLockedMessage, fileName));
    return false;
  }
  backup_ = backup;
  restore_ = true;
  return true;
}

bool SystemFileUpdate::Restore() {
  if (!restore_) return true;
  restore_ = false;
  return std::rename(backup_.c_str(), destination_.c_str()) == 0;
}

}  // namespace setup
