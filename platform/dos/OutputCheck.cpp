#include "platform/dos/OutputCheck.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace dos {

int FinishOutput(const char* program, int status) {
  errno = 0;
  const bool flushed = std::fflush(stdout) == 0;
  if (flushed && !std::ferror(stdout)) return status;
  const int error = errno != 0 ? errno : EIO;
  std::fprintf(stderr, "%s: write error: %s\n", program, std::strerror(error));
  return kOutputFailedStatus;
}

}  // namespace dos
