#include "platform/dos/ChangeDirectory.h"

#include <unistd.h>

#include <string>

namespace dos {

bool ChangeDirectory(std::string_view path) {
  if (path.empty()) return false;
  const std::string target(path);
  return chdir(target.c_str()) == 0;
}

}  // namespace dos
