#include "platform/dos/TextReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace dos {

namespace {
constexpr std::size_t kBlockSize = 1 << 16;
}

TextReader::TextReader() : block_(kBlockSize) {}

TextReader::~TextReader() { Close(); }

bool TextReader::Open(const std::string& path) {
  Close();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  owned_ = true;
  return true;
}

void TextReader::OpenStandardInput() {
  Close();
  fd_ = STDIN_FILENO;
  owned_ = false;
}

void TextReader::Close() {
  if (fd_ >= 0 && owned_) ::close(fd_);
  fd_ = -1;
  owned_ = false;
  failed_ = false;
  atEnd_ = false;
  begin_ = end_ = 0;
  carry_.clear();
}

bool TextReader::Fill() {
  if (atEnd_ || fd_ < 0) return false;
  ssize_t got;
  do {
    got = ::read(fd_, block_.data(), block_.size());
  } while (got < 0 && errno == EINTR);
  if (got <= 0) {
    if (got < 0) failed_ = true;
    atEnd_ = true;
    begin_ = end_ = 0;
    return false;
  }
  begin_ = 0;
  end_ = static_cast<std::size_t>(got);
  return true;
}

bool TextReader::ReadLine(std::string& line) {
  std::string_view view;
  if (!ReadLine(view)) {
    line.clear();
    return false;
  }
  line.assign(view);
  return true;
}

bool TextReader::ReadLine(std::string_view& line) {
  carry_.clear();
  bool spans = false;
  for (;;) {
    if (begin_ == end_ && !Fill()) break;
    char* start = block_.data() + begin_;
    const std::size_t held = end_ - begin_;
    char* lf = static_cast<char*>(std::memchr(start, '\n', held));
    if (!lf) {
      carry_.append(start, held);
      begin_ = end_;
      spans = true;
      continue;
    }
    const std::size_t take = static_cast<std::size_t>(lf - start) + 1;
    begin_ += take;
    if (!spans) {
      std::size_t size = take;
      if (size >= 2 && start[size - 2] == '\r') start[--size - 1] = '\n';
      line = std::string_view(start, size);
      return true;
    }
    carry_.append(start, take);
    break;
  }
  if (!spans) return false;
  const std::size_t n = carry_.size();
  if (n >= 2 && carry_[n - 1] == '\n' && carry_[n - 2] == '\r') carry_.erase(n - 2, 1);
  line = carry_;
  return true;
}

}  // namespace dos
