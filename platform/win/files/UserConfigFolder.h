// The per-user folder of the suite's own settings: $XDG_CONFIG_HOME/vexa (~/.config/vexa).
#pragma once

#include <string>

namespace win {

// Without its trailing '/'. Read from the environment at each call.
std::string UserConfigFolder();

}  // namespace win
