// For targets whose reader takes a file name: one scratch folder per fuzzing
// process, removed at exit, and the input written to a file in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "tests/support/ScratchDirectory.h"

namespace fuzz {

inline const ScratchDirectory& Folder() {
  static const ScratchDirectory folder;
  return folder;
}

// Writes exactly the bytes given to the file at path.
inline void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// The path of a file in the scratch folder holding exactly the bytes given.
inline std::string WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size) {
  const std::string path = Folder().Path() + "/" + name;
  WriteFile(path, data, size);
  return path;
}

inline std::string Text(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// The input's first line (without its new-line) and the rest.
inline void SplitFirstLine(const std::string& input, std::string& first, std::string& rest) {
  const std::size_t newLine = input.find('\n');
  first = input.substr(0, newLine);
  rest = newLine == std::string::npos ? std::string() : input.substr(newLine + 1);
}

}  // namespace fuzz
