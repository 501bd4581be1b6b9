// The per-user folder of the suite's own settings: $XDG_CONFIG_HOME/vexa (~/.config/vexa).
#pragma once

#include <string>

namespace win {

// Without its trailing '/'. Read from the environment at each call.
std::string UserConfigFolder();

// True for /usr, /opt and every folder below them (after "." and ".." are
// resolved): the folders of a system install, which hold programs and data
// and are never written as anyone's settings, even by a user who may.
bool IsSystemFolder(const std::string& folder);

}  // namespace win
