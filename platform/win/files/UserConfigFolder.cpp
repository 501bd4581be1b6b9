#include "platform/win/files/UserConfigFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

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

}  // namespace win
