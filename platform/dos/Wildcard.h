// DOS-style file-name wildcards (`*`, `?`), matched without regard to case.
#pragma once

#include <string_view>

namespace dos {

// True when the name holds `*` or `?`.
bool HasWildcards(std::string_view name);

// Matches one file name (no directory part) against a pattern: `*` is any
// run of characters, `?` exactly one, letters compare case-blind. A pattern
// ending in ".*" also takes names without a dot, so "*.*" means every file,
// and one ending in a single "." takes the names without a dot ("*.", "readme.").
bool MatchWildcard(std::string_view pattern, std::string_view name);

}  // namespace dos
