// A private folder for one test, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/ScratchDirectory.h"

#include <stdlib.h>

class TempFolder {
 public:
  const std::string& Path() const { return scratch_.Path(); }
  std::string File(const std::string& name) const { return Path() + "/" + name; }

  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }

 private:
  ScratchDirectory scratch_;
};
