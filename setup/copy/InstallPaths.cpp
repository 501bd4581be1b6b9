#include "setup/copy/InstallPaths.h"

#include <sys/stat.h>

namespace setup {

namespace {

// True when a folder or file named by `relative` below `folder` is a symbolic
// link: the distribution and an old installation may hold links that lead out.
bool LinkBelow(const std::string& folder, const std::string& relative) {
  std::size_t end = 0;
  while (end != std::string::npos) {
    end = relative.find('/', end + 1);
    struct stat status {};
    std::string path = JoinPath(folder, relative.substr(0, end));
    if (::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) return true;
  }
  return false;
}

}  // namespace

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string SourcePath(const std::string& sourceFolder, const std::string& fileName) {
  return LinkBelow(sourceFolder, fileName) ? std::string() : JoinPath(sourceFolder, fileName);
}

std::string DestinationPath(const std::string& installDir, const std::string& subDirectory,
                            const std::string& fileName) {
  std::string relative =
      subDirectory.empty() || subDirectory == "." ? fileName : JoinPath(subDirectory, fileName);
  return LinkBelow(installDir, relative) ? std::string() : JoinPath(installDir, relative);
}

}  // namespace setup
