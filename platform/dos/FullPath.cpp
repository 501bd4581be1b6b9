#include "platform/dos/FullPath.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

namespace dos {

std::string CurrentDirectory() {
  std::string buffer(256, '\0');
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return {};
    buffer.resize(buffer.size() * 2);
  }
  buffer.resize(buffer.find('\0'));
  return buffer;
}

std::string FullPath(std::string_view path) {
  std::string joined;
  if (path.empty() || path.front() != '/') {
    joined = CurrentDirectory();
    if (joined.empty()) return {};
    joined += '/';
  }
  joined += path;

  std::vector<std::string_view> segments;
  const std::string_view text = joined;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('/', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view segment = text.substr(start, end - start);
    if (segment == "..") {
      if (!segments.empty()) segments.pop_back();
    } else if (!segment.empty() && segment != ".") {
      segments.push_back(segment);
    }
    start = end + 1;
  }

  const bool folderSlash = !path.empty() && path.back() == '/';
  if (segments.empty()) return "/";
  std::string full;
  for (const std::string_view segment : segments) {
    full += '/';
    full += segment;
  }
  // A folder named with a trailing slash keeps it, as callers join names to it.
  if (folderSlash) full += '/';
  return full;
}

}  // namespace dos
