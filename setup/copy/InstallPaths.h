#pragma once
// Where the installer reads a file of the distribution and where it puts it.

#include <string>

namespace setup {

// folder and name with one "/" between them.
std::string JoinPath(const std::string& folder, const std::string& name);

// The file in the source folder; empty when a link lies on the way to it.
std::string SourcePath(const std::string& sourceFolder, const std::string& fileName);

// The install directory itself for the sub-directory "." (or none), else the
// sub-directory below it; empty when a link lies on the way to it. The INF
// reader lets only relative names through.
std::string DestinationPath(const std::string& installDir, const std::string& subDirectory,
                            const std::string& fileName);

}  // namespace setup
