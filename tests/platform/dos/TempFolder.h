// A private folder for one test, removed with everything in it afterwards.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/ScratchDirectory.h"

class TempFolder {
 public:
  TempFolder() : path_(scratch_.Path()) {}
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // The folder's path with a trailing '/'.
  std::string Slash() const { return path_.string() + "/"; }

  // Writes a file below the folder, making its folders; answers its path.
  std::string Write(const std::string& relative, const std::string& bytes) const {
    const std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file.string();
  }

 private:
  ScratchDirectory scratch_;
  std::filesystem::path path_;
};

// Changes the current folder for a scope.
class CurrentFolder {
 public:
  explicit CurrentFolder(const std::filesystem::path& to)
      : saved_(std::filesystem::current_path()) {
    std::filesystem::current_path(to);
  }
  ~CurrentFolder() { std::filesystem::current_path(saved_); }
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  std::filesystem::path saved_;
};
