#include "platform/lz/ByteStreams.h"

#include <unistd.h>
#include <cerrno>

namespace lz {

namespace {
constexpr std::size_t kBlock = 65536;
}

ByteReader::ByteReader(int fd) : fd_(fd), buffer_(kBlock) {}

bool ByteReader::Fill() {
  if (failed_) return false;
  for (;;) {
    ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) failed_ = true;
    if (got <= 0) return false;
    pos_ = 0;
    len_ = static_cast<std::size_t>(got);
    return true;
  }
}

ByteWriter::ByteWriter(int fd) : fd_(fd), buffer_(kBlock) {}

bool ByteWriter::Flush() {
  if (!failed_ && len_ > 0 && !WriteAll(fd_, buffer_.data(), len_)) failed_ = true;
  len_ = 0;
  return !failed_;
}

bool WriteAll(int fd, const void* data, std::size_t size) {
  const auto* p = static_cast<const std::uint8_t*>(data);
  while (size > 0) {
    ssize_t put = ::write(fd, p, size);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    p += put;
    size -= static_cast<std::size_t>(put);
  }
  return true;
}

}  // namespace lz
