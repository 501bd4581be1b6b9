#include "platform/dos/PathSplit.h"

namespace dos {

PathSplit SplitPath(std::string_view path) {
  PathSplit parts;
  const std::size_t slash = path.rfind('/');
  std::string_view file = path;
  if (slash != std::string_view::npos) {
    parts.dir = path.substr(0, slash + 1);
    file = path.substr(slash + 1);
  }
  const std::size_t dot = file.rfind('.');
  if (dot != std::string_view::npos && dot > 0 && file != "..") {
    parts.name = file.substr(0, dot);
    parts.ext = file.substr(dot);
  } else {
    parts.name = file;
  }
  return parts;
}

std::string MakePath(std::string_view drive, std::string_view dir, std::string_view name,
                     std::string_view ext) {
  std::string path(drive);
  path += dir;
  if (!dir.empty() && dir.back() != '/') path += '/';
  path += name;
  if (!ext.empty() && ext.front() != '.') path += '.';
  path += ext;
  return path;
}

}  // namespace dos
