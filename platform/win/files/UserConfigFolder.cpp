#include "platform/win/files/UserConfigFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace win {

std::string UserConfigFolder() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && *config == '/') return std::string(config) + "/vexa";
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    const passwd* pw = getpwuid(getuid());
    home = pw ? pw->pw_dir : "/tmp";
  }
  return std::string(home) + "/.config/vexa";
}

bool IsSystemFolder(const std::string& folder) {
  if (folder.empty() || folder[0] != '/') return false;
  // Symbolic links are followed as far as the path exists.
  std::error_code error;
  std::filesystem::path path = std::filesystem::weakly_canonical(folder, error);
  if (error) path = std::filesystem::path(folder).lexically_normal();
  auto part = path.begin();
  if (part == path.end() || ++part == path.end()) return false;
  return *part == "usr" || *part == "opt";
}

}  // namespace win
