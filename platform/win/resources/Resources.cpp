#include "platform/win/resources/Resources.h"

#include <cstring>
#include <utility>

namespace win {

namespace {
ResourceScript& Installed() {
  static ResourceScript script;
  return script;
}
}  // namespace

void InstallResources(ResourceScript script) { Installed() = std::move(script); }

const ResourceScript& InstalledResources() { return Installed(); }

int LoadString(HINSTANCE, UINT id, LPSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  const std::string* text = Installed().String(id);
  if (!text) {
    buffer[0] = '\0';
    return 0;
  }
  size_t n = text->size() < size_t(size) ? text->size() : size_t(size) - 1;
  std::memcpy(buffer, text->data(), n);
  buffer[n] = '\0';
  return int(n);
}

}  // namespace win
