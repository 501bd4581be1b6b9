#include "editor/document/files/DirectoryGuard.h"

#include "editor/document/files/PathParts.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>

DirectoryGuard::DirectoryGuard(const char* path) {
  if (!path || !*path) return;
  std::string folder = path;
  if (folder.back() != '/') folder += '/';
  PathParts parts;
  ParsePath(parts, folder);
  if (!(parts.flags & PathParts::kHasDirectory)) return;
  savedFolder_ = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (savedFolder_ < 0) return;  // could not come back, so do not leave
  std::string target = parts.directory;
  if (target.size() > 1) target.pop_back();
  changed_ = chdir(target.c_str()) == 0;
}

DirectoryGuard::~DirectoryGuard() {
  if (changed_ && fchdir(savedFolder_) != 0) {
    // The old folder cannot be entered any more; there is nowhere better to go.
  }
  if (savedFolder_ >= 0) ::close(savedFolder_);
}
