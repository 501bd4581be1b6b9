#pragma once
// A distribution file opened for LZ expansion: SZDD-compressed or plain.

#include <cstdint>
#include <string>

#include "platform/lz/SzddHeader.h"

namespace lz {

class LzFile {
 public:
  LzFile() = default;
  ~LzFile();
  LzFile(const LzFile&) = delete;
  LzFile& operator=(const LzFile&) = delete;

  // Opens path for reading and looks at its header: 0, LZERROR_BADINHANDLE
  // when it cannot be opened, LZERROR_READ when it cannot be read.
  long Open(const std::string& path);

  bool IsOpen() const { return fd_ >= 0; }
  bool IsCompressed() const { return compressed_; }
  const SzddHeader& Header() const { return header_; }
  int Descriptor() const { return fd_; }

 private:
  int fd_ = -1;
  bool compressed_ = false;
  SzddHeader header_;
};

// Writes the expanded contents of source (a plain file unchanged) to the
// descriptor destination: the number of bytes written, or an LZERROR_ code.
long LZCopy(LzFile& source, int destination);

}  // namespace lz
