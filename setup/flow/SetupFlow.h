// The installation: SETUP.INF from the source folder, the install directory and its free
// space, the directory tree, every file copied or expanded (asking for the disk that holds
// it), then the Program Manager group and the result.
#pragma once

#include <functional>
#include <string>

#include "setup/copy/SystemFileUpdate.h"

namespace kit {
class Application;
}

namespace setup {

struct SetupEnvironment {
  // The folder that holds SETUP.INF and the progress library, ending with "/".
  std::string sourceFolder;
  // The free KiB of the file system that holds (or will hold) the path; statvfs when empty.
  std::function<long long(const std::string& path)> freeKiB;
  // Where system files live; empty folders hold none.
  SystemFolders systemFolders;
};

// The progress library beside the installer.
inline constexpr const char* kProgressLibrary = "progbar.so";

// The free KiB of the file system of the path or of its nearest existing parent; 0 when
// none can be read.
long long FreeKiBByStatvfs(const std::string& path);

// Runs the whole installation; answers 0, as the program's entry does.
int RunSetup(kit::Application& app, const SetupEnvironment& environment);

}  // namespace setup
