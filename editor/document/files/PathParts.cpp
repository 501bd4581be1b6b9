#include "editor/document/files/PathParts.h"

#include <vector>

int RemoveDotSegment(std::string& directory) {
  const bool absolute = !directory.empty() && directory.front() == '/';
  std::vector<std::string_view> kept;
  std::string_view rest = directory;
  while (!rest.empty()) {
    const auto slash = rest.find('/');
    const std::string_view segment = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    if (segment.empty() || segment == ".") continue;
    if (segment == "..") {
      if (!kept.empty() && kept.back() != "..")
        kept.pop_back();
      else if (!absolute)
        kept.push_back(segment);
      // Above the root: "/.." is "/".
      continue;
    }
    kept.push_back(segment);
  }
  std::string result = absolute ? "/" : "";
  for (const std::string_view segment : kept) {
    result += segment;
    result += '/';
  }
  if (result == directory) return 0;
  directory = std::move(result);
  return 1;
}

void ParsePath(PathParts& parts, std::string_view path) {
  parts = PathParts();
  const auto slash = path.rfind('/');
  std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
  parts.directory = std::string(path.substr(0, path.size() - file.size()));
  if (file == "." || file == "..") {  // a folder, not a name
    parts.directory += std::string(file) + "/";
    file = {};
  }
  // A leading dot starts a name (".profile"), not an extension.
  const auto dot = file.rfind('.');
  if (dot != std::string_view::npos && dot > 0) {
    parts.name = std::string(file.substr(0, dot));
    parts.extension = std::string(file.substr(dot));
  } else {
    parts.name = std::string(file);
  }
  parts.nameAndExtension = parts.name + parts.extension;
  RemoveDotSegment(parts.directory);
  parts.driveAndDirectory = parts.drive + parts.directory;
  parts.fullPath = parts.driveAndDirectory + parts.nameAndExtension;
  if (!path.empty() && path.front() == '/') parts.flags |= PathParts::kHasDrive;
  if (!parts.directory.empty()) parts.flags |= PathParts::kHasDirectory;
  if (!parts.name.empty()) parts.flags |= PathParts::kHasName;
  if (!parts.extension.empty()) parts.flags |= PathParts::kHasExtension;
}
