#include "platform/lz/LzFile.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>

#include <vector>

#include "platform/lz/ByteStreams.h"
#include "platform/lz/LzErrors.h"
#include "platform/lz/SzddDecoder.h"

namespace lz {

namespace {

long CopyPlain(int from, int to) {
  std::vector<std::uint8_t> block(65536);
  long total = 0;
  for (;;) {
    ssize_t got = ::read(from, block.data(), block.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return LZERROR_READ;
    if (got == 0) return total;
    if (!WriteAll(to, block.data(), static_cast<std::size_t>(got))) return LZERROR_WRITE;
    total += got;
  }
}

}  // namespace

LzFile::~LzFile() {
  if (fd_ >= 0) ::close(fd_);
}

long LzFile::Open(const std::string& path) {
  if (fd_ >= 0) ::close(fd_);
  compressed_ = false;
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) return LZERROR_BADINHANDLE;
  std::uint8_t bytes[SzddHeader::kSize];
  std::size_t have = 0;
  while (have < sizeof bytes) {
    ssize_t got = ::read(fd_, bytes + have, sizeof bytes - have);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return LZERROR_READ;
    if (got == 0) break;
    have += static_cast<std::size_t>(got);
  }
  compressed_ = header_.Read(bytes, have);
  if (!compressed_ && ::lseek(fd_, 0, SEEK_SET) != 0) return LZERROR_READ;
  return 0;
}

long LZCopy(LzFile& source, int destination) {
  if (!source.IsOpen()) return LZERROR_BADINHANDLE;
  if (destination < 0) return LZERROR_BADOUTHANDLE;
  if (!source.IsCompressed()) return CopyPlain(source.Descriptor(), destination);
  if (source.Header().mode != 'A') return LZERROR_UNKNOWNALG;
  ByteReader in(source.Descriptor());
  ByteWriter out(destination);
  SzddDecoder decoder;
  long status = decoder.Decode(in, out, source.Header().expandedSize);
  if (status != 0) return status;
  return static_cast<long>(out.Total());
}

}  // namespace lz
