/*
 * Picks the folder's path from the environment and returns it only once the folder on disk has
 * been created or checked. An empty string is the one sign of failure, so callers test for it
 * before they build a path.
 */
#include "platform/win/peer/PrivateFolder.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>

#include "platform/win/debug/DebugOutput.h"

namespace win::peer {

namespace {

// Makes the folder when missing; accepts it only as a real folder of this user, mode 0700.
bool OwnFolder(const std::string& path) {
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat st {};
  // lstat does not follow links, so a symbolic link fails the directory test even when it points
  // to a folder of this user.
  if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
    OutputDebugString(("vexa: refusing the private folder " + path + "\n").c_str());
    return false;
  }
  // A folder that already existed may have a wider mode; it is narrowed here or refused.
  if ((st.st_mode & 0777) != 0700 && ::chmod(path.c_str(), 0700) != 0) return false;
  return true;
}

}  // namespace

std::string PrivateFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::string path = runtime && *runtime == '/' ? std::string(runtime) + "/vexa"
                                                : "/tmp/vexa-" + std::to_string(::geteuid());
  return OwnFolder(path) ? path : std::string();
}

}  // namespace win::peer
