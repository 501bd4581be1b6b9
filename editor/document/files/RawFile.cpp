#include "editor/document/files/RawFile.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

RawFile::RawFile(std::string path) : path_(std::move(path)) {}

RawFile::~RawFile() { RawFile::Close(true); }

int RawFile::Exists() const { return access(path_.c_str(), F_OK) == 0 ? 1 : 0; }

int RawFile::Create() { return Open(kCreateFlags, kReadWritePermission); }

int RawFile::Open(int flags, int permission) { return OpenAt(path_, flags, permission); }

int RawFile::OpenAt(const std::string& path, int flags, int permission) {
  if (open_) Close(false);
  openMode_ = flags;
  // Child processes must inherit none of the editor's files.
  handle_ = ::open(path.c_str(), flags | O_CLOEXEC, permission);
  if (handle_ < 0) {
    SetErrorText(errno);
    return 0;
  }
  // Linux opens a folder for reading; it is no file, and reads of it fail.
  struct stat status;
  if (fstat(handle_, &status) == 0 && S_ISDIR(status.st_mode)) {
    ::close(handle_);
    handle_ = -1;
    SetErrorText(EISDIR);
    return 0;
  }
  errorText_.clear();
  open_ = true;
  return 1;
}

void RawFile::SetErrorText(int error) { errorText_ = std::strerror(error); }

int RawFile::Close(bool truncate) {
  if (!open_) return 0;
  open_ = false;
  int ok = 1;
  // Only a file opened for writing is cut: reading a file must never shorten it.
  if (truncate && (openMode_ & O_ACCMODE) != O_RDONLY) {
    const off_t at = lseek(handle_, 0, SEEK_CUR);
    if (at < 0 || ftruncate(handle_, at) != 0) {
      SetErrorText(errno);
      ok = 0;
    }
  }
  if (::close(handle_) != 0) {
    SetErrorText(errno);
    ok = 0;
  }
  handle_ = -1;
  return ok;
}
