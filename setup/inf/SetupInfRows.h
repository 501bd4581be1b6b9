#pragma once
// The rows of the SETUP.INF tables.

#include <cstdint>
#include <string>

namespace setup {

struct DiskRow {
  std::uint16_t number = 0;
  std::string label;
};

struct DirRow {
  std::uint16_t number = 0;
  std::string subDirectory;  // "." is the install directory itself
};

struct FileRow {
  std::string description;
  std::string fileName;
  std::uint16_t directory = 0;  // a [Dirs] number
  std::uint16_t disk = 0;       // a [Disks] number
  bool system = false;
  bool compressed = false;
};

struct ProgmanRow {
  std::string program;
  std::string title;
  std::string iconFile;
  std::uint16_t iconIndex = 0;
};

}  // namespace setup
