// Changing the current folder, as the DOS chdir call.
#pragma once

#include <string_view>

namespace dos {

// Makes `path` the current folder; false when it is not a folder that can be
// entered (the current folder then stays as it was).
bool ChangeDirectory(std::string_view path);

}  // namespace dos
