#include "setup/copy/InstallPaths.h"

namespace setup {

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string SourcePath(const std::string& sourceFolder, const std::string& fileName) {
  return JoinPath(sourceFolder, fileName);
}

std::string DestinationPath(const std::string& installDir, const std::string& subDirectory, const std::string& fileName) {
  if (subDirectory.empty() || subDirectory == ".") return JoinPath(installDir, fileName);
  return JoinPath(JoinPath(installDir, subDirectory), fileName);
}

}  // namespace setup
