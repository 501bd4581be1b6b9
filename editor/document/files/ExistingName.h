// Finding an existing file whose name differs only in case (names built in a given case
// still find files written by other systems).
#pragma once

#include <string>

// The entry of folder (ending with '/', or empty for the current one) named like name
// without regard to case; name itself when it exists as spelt or nothing matches.
std::string ExistingName(const std::string& folder, const std::string& name);
