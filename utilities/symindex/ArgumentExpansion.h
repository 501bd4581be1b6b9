// Replacing wildcard arguments by the names of the files they find.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// An argument whose last path component holds `*` or `?` becomes the normal
// files it finds, each behind the argument's folder part, in byte order; one
// that finds nothing, like any other argument, stays as it is. The list
// stops at `limit` names.
std::vector<std::string> ExpandArguments(const std::vector<std::string>& args, std::size_t limit);
