#include "platform/dos/TextReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace dos {

namespace {
constexpr std::size_t kBlockSize = 1 << 17;
}

TextReader::TextReader() : buffer_(kBlockSize) {}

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
}

bool TextReader::Fill() {
  if (atEnd_ || fd_ < 0) return false;
  if (begin_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  if (end_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);  // a line longer than the buffer
  ssize_t got;
  do {
    got = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
  } while (got < 0 && errno == EINTR);
  if (got <= 0) {
    if (got < 0) failed_ = true;
    atEnd_ = true;
    return false;
  }
  end_ += static_cast<std::size_t>(got);
  return true;
}

std::string_view TextReader::Take(std::size_t end) {
  char* const start = buffer_.data() + begin_;
  const std::size_t size = end - begin_;
  begin_ = end;
  // Squeeze out the CR of each CR LF in place; most text has none.
  char* cr = static_cast<char*>(std::memchr(start, '\r', size));
  if (!cr) return {start, size};
  char* const stop = start + size;
  char* to = cr;
  for (const char* from = cr; from < stop; ++from) {
    if (*from == '\r' && from + 1 < stop && from[1] == '\n') continue;
    *to++ = *from;
  }
  return {start, static_cast<std::size_t>(to - start)};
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

bool TextReader::ReadLine(std::string_view& line) { return Read(false, line); }

bool TextReader::ReadLines(std::string_view& lines) { return Read(true, lines); }

bool TextReader::Read(bool manyLines, std::string_view& out) {
  std::size_t searched = begin_;
  for (;;) {
    const char* from = buffer_.data() + searched;
    const std::size_t size = end_ - searched;
    const void* lf = manyLines ? memrchr(from, '\n', size) : std::memchr(from, '\n', size);
    if (lf) {
      out = Take(static_cast<std::size_t>(static_cast<const char*>(lf) - buffer_.data()) + 1);
      return true;
    }
    const std::size_t held = end_ - begin_;
    if (!Fill()) break;
    searched = begin_ + held;
  }
  if (begin_ == end_) return false;
  out = Take(end_);
  return true;
}

}  // namespace dos
