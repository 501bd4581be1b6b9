#include "platform/progman/DesktopFolders.h"

#include <cstdlib>

namespace progman {

namespace {

bool Home(const char* variable, const char* belowHome, std::string& folder) {
  const char* value = std::getenv(variable);
  if (value && value[0] == '/') {
    folder = value;
    return true;
  }
  const char* home = std::getenv("HOME");
  if (!home || home[0] != '/') return false;
  folder = std::string(home) + belowHome;
  return true;
}

}  // namespace

DesktopFolders DesktopFolders::Below(const std::string& dataHome, const std::string& configHome) {
  return {dataHome + "/applications", dataHome + "/desktop-directories",
          configHome + "/menus/applications-merged"};
}

bool DesktopFolders::FromEnvironment(DesktopFolders& folders) {
  std::string data, config;
  if (!Home("XDG_DATA_HOME", "/.local/share", data) || !Home("XDG_CONFIG_HOME", "/.config", config))
    return false;
  folders = Below(data, config);
  return true;
}

}  // namespace progman
