#pragma once
// A path split into directory, name and extension, with the directory
// normalised so that one file has one full path. Paths are '/'-separated and
// have no drive: the drive text is always empty and "has a drive" means absolute.

#include <cstdint>
#include <string>
#include <string_view>

struct PathParts {
  enum : std::uint32_t {
    kHasDrive = 1,  // absolute
    kHasDirectory = 2,
    kHasName = 4,
    kHasExtension = 8,
  };

  std::string nameAndExtension;
  std::string extension;  // with its leading dot
  std::string name;
  std::string fullPath;
  std::string directory;  // with its trailing '/'
  std::string drive;
  std::string driveAndDirectory;
  std::uint32_t flags = 0;
};

void ParsePath(PathParts& parts, std::string_view path);

// Removes every "." and ".." segment (and doubled separators) from a directory;
// 1 when something changed. A ".." that climbs above the start of a relative
// directory stays, since only the current folder could resolve it.
int RemoveDotSegment(std::string& directory);
