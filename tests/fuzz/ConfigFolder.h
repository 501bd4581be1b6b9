// For targets whose reader works in the qConfig folder: a program in the scratch folder
// with its options object, and its qConfig folder made.
#pragma once

#include <filesystem>
#include <string>

#include "editor/document/options/EditorOptions.h"
#include "tests/fuzz/FuzzFile.h"

namespace fuzz {

inline const std::string& ConfigFolder() {
  static const std::string folder = [] {
    const std::string program = Folder().Path() + "/prog";
    std::filesystem::create_directories(program);
    static EditorOptions options(program + "/vexa32");
    std::string config = options.Folder(EditorOptions::kConfigFolder)->Text();
    std::filesystem::create_directories(config);
    return config;
  }();
  return folder;
}

}  // namespace fuzz
