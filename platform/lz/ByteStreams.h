#pragma once
// Buffered byte reading and writing over POSIX descriptors, for the expander.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lz {

// Reads a descriptor byte by byte through a block buffer.
class ByteReader {
 public:
  explicit ByteReader(int fd);

  // The next byte, or -1 at the end of the data or after a read error.
  int Next() {
    if (pos_ == len_ && !Fill()) return -1;
    return buffer_[pos_++];
  }
  bool Failed() const { return failed_; }

 private:
  bool Fill();

  int fd_;
  std::vector<std::uint8_t> buffer_;
  std::size_t pos_ = 0;
  std::size_t len_ = 0;
  bool failed_ = false;
};

// Collects bytes and writes them out whole; a short write is an error.
class ByteWriter {
 public:
  explicit ByteWriter(int fd);

  void Put(std::uint8_t byte) {
    buffer_[len_++] = byte;
    ++total_;
    if (len_ == buffer_.size()) Flush();
  }
  bool Flush();
  bool Failed() const { return failed_; }
  std::uint64_t Total() const { return total_; }

 private:
  int fd_;
  std::vector<std::uint8_t> buffer_;
  std::size_t len_ = 0;
  std::uint64_t total_ = 0;
  bool failed_ = false;
};

// Writes all of [data, data + size) to fd, retrying partial writes.
bool WriteAll(int fd, const void* data, std::size_t size);

}  // namespace lz
