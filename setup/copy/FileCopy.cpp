#include "setup/copy/FileCopy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <new>

#include "platform/lz/ByteStreams.h"
#include "platform/lz/LzErrors.h"
#include "platform/lz/LzFile.h"
#include "setup/copy/ReplacementFile.h"

namespace setup {

namespace {

constexpr std::size_t kCopyBlock = 65535;

int FromLzError(long error) {
  switch (error) {
    case lz::LZERROR_GLOBALLOC:
    case lz::LZERROR_GLOBLOCK:
      return kCopyNoMemory;
    case lz::LZERROR_WRITE:
    case lz::LZERROR_BADOUTHANDLE:
      return kCopyDestinationNotWritable;
    default:
      return kCopySourceUnreadable;
  }
}

class SourceFile {
 public:
  explicit SourceFile(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~SourceFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  SourceFile(const SourceFile&) = delete;
  SourceFile& operator=(const SourceFile&) = delete;
  int Descriptor() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

int ExpandFile(const std::string& source, const std::string& destination) {
  lz::LzFile in;
  struct stat status {};
  if (in.Open(source) != 0 || ::fstat(in.Descriptor(), &status) != 0 || !S_ISREG(status.st_mode))
    return kCopySourceUnreadable;
  ReplacementFile out(destination);
  if (!out.Create(status.st_mode)) return kCopyDestinationNotWritable;
  long copied = lz::LZCopy(in, out.Descriptor());
  if (copied < 0) return FromLzError(copied);
  return out.Commit() ? kCopied : kCopyDestinationNotWritable;
}

int CopyFileKeepTime(const std::string& source, const std::string& destination) {
  SourceFile in(source);
  struct stat status {};
  if (in.Descriptor() < 0 || ::fstat(in.Descriptor(), &status) != 0 || !S_ISREG(status.st_mode))
    return kCopySourceUnreadable;
  std::unique_ptr<char[]> block(new (std::nothrow) char[kCopyBlock]);
  if (!block) return kCopyNoMemory;
  ReplacementFile out(destination);
  if (!out.Create(status.st_mode)) return kCopyDestinationNotWritable;
  for (;;) {
    ssize_t got = ::read(in.Descriptor(), block.get(), kCopyBlock);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return kCopySourceUnreadable;
    if (got == 0) break;
    if (!lz::WriteAll(out.Descriptor(), block.get(), static_cast<std::size_t>(got)))
      return kCopyDestinationNotWritable;
  }
  const struct timespec times[2] = {{0, UTIME_NOW}, status.st_mtim};
  if (::futimens(out.Descriptor(), times) != 0) return kCopyDestinationNotWritable;
  return out.Commit() ? kCopied : kCopyDestinationNotWritable;
}

}  // namespace setup
