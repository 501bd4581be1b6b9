#include "platform/dos/Drive.h"

#include <unistd.h>

namespace dos {

int CurrentDrive() { return 0; }

int SelectDrive(int /*drive*/) { return 1; }

int Access(const std::string& path, int mode) {
  int how = F_OK;
  if (mode & 4) how |= R_OK;
  if (mode & 2) how |= W_OK;
  if (mode & 1) how |= X_OK;
  return ::access(path.c_str(), how) == 0 ? 0 : -1;
}

}  // namespace dos
