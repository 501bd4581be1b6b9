#include "platform/win/files/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace win {

bool ReadWholeFile(const std::string& path, std::string& contents) {
  contents.clear();
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char chunk[8192];
  bool ok = true;
  for (;;) {
    ssize_t n = read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    contents.append(chunk, size_t(n));
  }
  close(fd);
  return ok;
}

static bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(size_t(n));
  }
  return true;
}

bool ReplaceFileAtomically(const std::string& linkOrPath, std::string_view contents) {
  // A rename over a symbolic link would replace the link with a plain file: write the file
  // it names instead, beside that file.
  std::string path = linkOrPath;
  if (char* real = realpath(linkOrPath.c_str(), nullptr)) {
    path = real;
    free(real);
  }
  struct stat old;
  mode_t mode;
  if (stat(path.c_str(), &old) == 0) {
    // The rename would go round the file's own permissions: a file that may not be written
    // (or has no write bit at all, Windows' read-only attribute) stays as it is.
    if ((old.st_mode & 0222) == 0 || access(path.c_str(), W_OK) != 0) return false;
    mode = old.st_mode & 07777;
  } else {
    mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  std::string pattern = path + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = fchmod(fd, mode) == 0 && WriteAll(fd, contents) && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  if (ok) ok = rename(name.data(), path.c_str()) == 0;
  if (!ok) unlink(name.data());
  return ok;
}

FileLock::FileLock(const std::string& lockPath) {
  fd_ = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd_ < 0) return;
  while (flock(fd_, LOCK_EX) != 0) {
    if (errno != EINTR) {
      close(fd_);
      fd_ = -1;
      return;
    }
  }
}

FileLock::~FileLock() {
  if (fd_ >= 0) close(fd_);  // closing drops the lock
}

namespace {

bool LockExclusive(int fd) {
  while (flock(fd, LOCK_EX) != 0)
    if (errno != EINTR) return false;
  return true;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

ReplacedFileLock::ReplacedFileLock(const std::string& path) {
  std::string::size_type slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "."
                             : slash == 0               ? "/"
                                                        : path.substr(0, slash);
  // Each round either holds the lock on what the name stands for now, or sees the name
  // change under it and tries again; renames only ever happen under the lock.
  for (int round = 0; round < 1000; ++round) {
    struct stat named;
    const bool exists = stat(path.c_str(), &named) == 0;
    int fd = exists ? open(path.c_str(), O_RDONLY | O_CLOEXEC)
                    : open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat locked;
    if (!LockExclusive(fd) || fstat(fd, &locked) != 0) {
      close(fd);
      return;
    }
    struct stat now;
    const bool stillThere = stat(path.c_str(), &now) == 0;
    if (exists ? stillThere && SameFile(now, locked) : !stillThere) {
      fd_ = fd;
      return;
    }
    close(fd);
  }
}

ReplacedFileLock::~ReplacedFileLock() {
  if (fd_ >= 0) close(fd_);
}

bool MakeFolders(const std::string& path, unsigned mode) {
  struct stat st;
  if (path.empty()) return false;
  if (stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  std::string::size_type slash = path.find_last_of('/', path.size() > 1 ? path.size() - 2 : 0);
  if (slash != std::string::npos && slash > 0) MakeFolders(path.substr(0, slash), mode);
  return mkdir(path.c_str(), mode_t(mode)) == 0 ||
         (errno == EEXIST && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
}

}  // namespace win
