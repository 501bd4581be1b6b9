// What the installer's tests share: a private folder, desktop folders and a target of their
// own, the installer's resources, and the built distribution.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "resources/ProgramResources.h"
#include "tests/support/ScratchDirectory.h"

namespace setuptest {

inline std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::string BinFolder() {
  const char* bin = std::getenv("VEXA_BIN_DIR");
  return bin ? bin : "";
}

// The disks the build laid out.
inline std::string DiskFolder(int disk) {
  return std::filesystem::weakly_canonical(BinFolder() + "/../distribution/disk" +
                                           std::to_string(disk))
      .string();
}

class SetupFolders {
 public:
  SetupFolders() {
    std::string root = scratch_.Path();
    std::filesystem::create_directories(root + "/run");
    ::chmod((root + "/run").c_str(), 0700);
    // Atoms, sockets and the Program Manager started here are this test's own.
    ::setenv("XDG_RUNTIME_DIR", (root + "/run").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    std::string error;
    EXPECT_TRUE(resources::InstallProgramResources("setup", error)) << error;
  }
  const std::string& Root() const { return scratch_.Path(); }
  std::string Applications() const { return Root() + "/data/applications"; }

 private:
  ScratchDirectory scratch_;
};

}  // namespace setuptest
