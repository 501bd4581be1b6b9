#pragma once
// Writing a small text file whole: a temporary file beside it, then a rename.

#include <string>

namespace progman {

// Creates the folders of path as needed (mode 0700, as the XDG rules ask for
// folders they create) and replaces the file with text; false on any error.
bool WriteWholeFile(const std::string& path, const std::string& text);

}  // namespace progman
