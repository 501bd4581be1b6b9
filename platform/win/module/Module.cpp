#include "platform/win/module/Module.h"

#include <unistd.h>

#include <cstring>
#include <string>

namespace win {

DWORD GetModuleFileName(HMODULE, LPSTR buffer, DWORD size) {
  std::string path(4096, '\0');
  for (;;) {
    ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
    if (n < 0) {
      path.clear();
      break;
    }
    if (size_t(n) < path.size()) {
      path.resize(size_t(n));
      break;
    }
    path.resize(path.size() * 2);
  }
  if (!buffer || size == 0) return 0;
  if (path.size() < size) {
    std::memcpy(buffer, path.c_str(), path.size() + 1);
    return DWORD(path.size());
  }
  std::memcpy(buffer, path.data(), size - 1);
  buffer[size - 1] = '\0';
  return size;
}

}  // namespace win
