#pragma once
// The per-user folders where desktop entries, menu directories and merged
// menus live (XDG base directories).

#include <string>

namespace progman {

struct DesktopFolders {
  std::string applications;  // $XDG_DATA_HOME/applications
  std::string directories;   // $XDG_DATA_HOME/desktop-directories
  std::string menus;         // $XDG_CONFIG_HOME/menus/applications-merged

  // The folders below a data home and a config home.
  static DesktopFolders Below(const std::string& dataHome, const std::string& configHome);
  // From XDG_DATA_HOME and XDG_CONFIG_HOME (relative values are ignored, as
  // the XDG rules say), else ~/.local/share and ~/.config; false when
  // neither they nor HOME are set.
  static bool FromEnvironment(DesktopFolders& folders);
};

}  // namespace progman
