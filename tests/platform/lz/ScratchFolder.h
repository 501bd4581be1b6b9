#pragma once
// A private scratch folder and small file helpers for the file tests
// (the expansion, installer and Program Manager tests share it).

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/ScratchDirectory.h"

namespace scratch {

class ScratchFolder {
 public:
  const std::string& Path() const { return scratch_.Path(); }
  std::string operator/(const std::string& name) const { return Path() + "/" + name; }

 private:
  ScratchDirectory scratch_;
};

inline std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace scratch
