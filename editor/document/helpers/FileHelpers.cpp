#include "editor/document/helpers/FileHelpers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/win/module/Module.h"

int GetModulePath(char* buffer, int size) {
  if (size <= 0) return 0;
  win::DWORD n = win::GetModuleFileName(nullptr, buffer, win::DWORD(size));
  return n >= win::DWORD(size) ? size - 1 : int(n);
}

std::string GetModulePath() {
  std::string path(512, '\0');
  for (;;) {
    int n = GetModulePath(path.data(), int(path.size()));
    if (n < int(path.size()) - 1) {
      path.resize(std::size_t(n));
      return path;
    }
    path.resize(path.size() * 2);
  }
}

int IsValidFileName(const char* name) {
  if (!name || !*name) return 0;
  // Each part of the path must fit a directory entry.
  for (const char* p = name; *p;) {
    const char* slash = std::strchr(p, '/');
    std::size_t length = slash ? std::size_t(slash - p) : std::strlen(p);
    if (length > 255) return 0;
    if (!slash) break;
    p = slash + 1;
  }
  return std::strlen(name) < 4096;
}

int QualifyFileName(std::string& out, const char* name) {
  if (!IsValidFileName(name)) return 0;
  std::error_code error;
  std::filesystem::path full =
      std::filesystem::weakly_canonical(std::filesystem::absolute(name, error), error);
  if (error) return 0;
  out = full.string();
  return 1;
}

int OpenFileHandle(const char* path, int openFlags) {
  if (!path) return 0;
  int fd = open(path, openFlags | O_CLOEXEC, 0666);
  if (fd == 0) {
    // 0 means failure to callers, so a handle never gets that number.
    int moved = fcntl(fd, F_DUPFD_CLOEXEC, 1);
    close(fd);
    fd = moved;
  }
  return fd < 0 ? 0 : fd;
}

void CloseFileHandle(int handle) {
  if (handle > 0) close(handle);
}

namespace {

bool IsExecutableFile(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

int FindProgramOnPath(std::string& name) {
  if (name.empty()) return 0;
  if (name.find('/') != std::string::npos) return IsExecutableFile(name) ? 1 : 0;
  const char* path = std::getenv("PATH");
  if (!path) return 0;
  for (const char* p = path;; ++p) {
    const char* end = std::strchr(p, ':');
    std::string folder(p, end ? std::size_t(end - p) : std::strlen(p));
    // An empty entry would mean the current folder, which is never searched.
    if (!folder.empty() && folder.front() == '/') {
      std::string candidate = folder + (folder.back() == '/' ? "" : "/") + name;
      if (IsExecutableFile(candidate)) {
        name = candidate;
        return 1;
      }
    }
    if (!end) return 0;
    p = end;
  }
}
