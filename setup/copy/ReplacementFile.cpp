#include "setup/copy/ReplacementFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace setup {

ReplacementFile::ReplacementFile(std::string destination) : destination_(std::move(destination)) {}

ReplacementFile::~ReplacementFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

bool ReplacementFile::Create(mode_t mode) {
  if (destination_.empty() || destination_.back() == '/') return false;
  std::size_t slash = destination_.rfind('/');
  std::string folder =
      slash == std::string::npos ? std::string() : destination_.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? destination_ : destination_.substr(slash + 1);
  std::string pattern = folder + "." + name + ".XXXXXX";
  fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd_ < 0) return false;
  temporary_ = pattern;
  mode_t mask = ::umask(0);
  ::umask(mask);
  return ::fchmod(fd_, mode & 0777 & ~mask) == 0;
}

bool ReplacementFile::Commit() {
  if (fd_ < 0) return false;
  int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) return false;
  if (std::rename(temporary_.c_str(), destination_.c_str()) != 0) return false;
  temporary_.clear();
  return true;
}

}  // namespace setup
