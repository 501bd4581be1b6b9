// Installs one program's compiled-in resource scripts as its resources (LoadString, menus,
// dialogs).
#pragma once

#include <string>
#include <string_view>

namespace resources {

// Parses every script of resources/<program>/ and installs them; on a fault the message
// names the file and line, and nothing is installed.
bool InstallProgramResources(std::string_view program, std::string& error);

}  // namespace resources
