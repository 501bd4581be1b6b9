// The current folder and absolute forms of paths.
#pragma once

#include <string>
#include <string_view>

namespace dos {

// The current working folder, or empty when it cannot be read.
std::string CurrentDirectory();

// The absolute form of a path: relative paths are taken from the current
// folder, then "." and ".." segments and doubled slashes are removed by text
// alone (no links are followed, the file need not exist). Empty when the
// current folder cannot be read.
std::string FullPath(std::string_view path);

}  // namespace dos
