// Splitting a path into drive, folder, name and extension, and joining them.
#pragma once

#include <string>
#include <string_view>

namespace dos {

// The parts of a path. There are no drives here, so `drive` is always empty.
struct PathSplit {
  std::string drive;
  std::string dir;   // the folder with its trailing '/', or empty
  std::string name;  // without the extension
  std::string ext;   // with its leading dot, or empty
};

// Splits at the last '/'; the extension starts at the last dot of the final
// component unless that dot is its first character (".profile" is a name).
PathSplit SplitPath(std::string_view path);

// Joins the parts, adding a '/' after a folder that lacks one and a dot
// before an extension that lacks one.
std::string MakePath(std::string_view drive, std::string_view dir, std::string_view name,
                     std::string_view ext);

}  // namespace dos
