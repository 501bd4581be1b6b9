// Finding a file in the current folder and then along a PATH-style list.
#pragma once

#include <string>
#include <string_view>

namespace dos {

// Looks for a file (not a folder) named `name` in the current folder and then
// in each folder of `list`, in order; folders are separated by ';' or ':' and
// empty entries are skipped. An absolute name is only checked as it stands.
// Where the exact spelling does not exist, a name differing only in case is
// taken. Answers the full path of the first file found, or empty.
std::string SearchPathList(std::string_view name, std::string_view list);

// The same along the folders of an environment variable (such as INCLUDE);
// an unset variable leaves only the current folder.
std::string SearchEnvironment(std::string_view name, const char* variable);

}  // namespace dos
