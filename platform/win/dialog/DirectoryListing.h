// The names a directory list shows: "[folder]", "[..]" and the files matching a pattern.
#pragma once

#include <string>
#include <vector>

#include "platform/win/Types.h"

namespace win::detail {

// pattern may hold a folder before its last '/'; the names are those of that folder. Folders
// (with DDL_DIRECTORY) come as "[name]" and "[..]" unless at the root; with DDL_EXCLUSIVE only
// the kinds asked for. Files and folders match the pattern without regard to case; hidden
// (dot) files only with DDL_HIDDEN. Sorted by name, byte for byte.
void ListDirectory(const std::string& pattern, UINT kinds, std::vector<std::string>& names);

}  // namespace win::detail
