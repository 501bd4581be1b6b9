// The name of the profile file that holds the document type of an extension.
#pragma once

#include <string>

// The qConfig folder followed by "Vexa%s.PRF" with the first three characters
// of the extension, the name upper-cased (the folder keeps its case). An
// existing profile whose name differs only in case is returned as it is.
std::string ProfilePath(const char* extension);

// The same in a given folder (ending with '/', or empty for the current one).
std::string ProfilePathIn(const std::string& folder, const char* extension);
