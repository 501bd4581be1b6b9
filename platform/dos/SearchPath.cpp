#include "platform/dos/SearchPath.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "platform/dos/FullPath.h"

namespace dos {

namespace {

struct DirCloser {
  void operator()(DIR* d) const { closedir(d); }
};

bool EqualCaseBlind(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

bool Exists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0;
}

// The entry of `folder` spelt like `component` but for case (the lowest in
// byte order when several are), or nothing.
std::optional<std::string> CaseBlindEntry(const std::string& folder, std::string_view component) {
  std::unique_ptr<DIR, DirCloser> dir(opendir(folder.empty() ? "." : folder.c_str()));
  if (!dir) return std::nullopt;
  std::optional<std::string> best;
  while (const dirent* entry = readdir(dir.get())) {
    const std::string_view name = entry->d_name;
    if (EqualCaseBlind(name, component) && (!best || name < *best)) best = std::string(name);
  }
  return best;
}

// `folder` (empty, or ending in '/') joined with the relative `name`, each
// component matched case-blind where its exact spelling is missing.
std::optional<std::string> Resolve(std::string folder, std::string_view name) {
  std::size_t start = 0;
  while (start < name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    const std::string_view component = name.substr(start, end - start);
    if (!component.empty()) {
      std::string exact = folder + std::string(component);
      if (Exists(exact)) {
        folder = std::move(exact);
      } else {
        const std::optional<std::string> other = CaseBlindEntry(folder, component);
        if (!other) return std::nullopt;
        folder += *other;
      }
      if (end < name.size()) folder += '/';
    }
    start = end + 1;
  }
  struct stat st {};
  if (stat(folder.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return std::nullopt;
  return folder;
}

}  // namespace

std::string SearchPathList(std::string_view name, std::string_view list) {
  if (name.empty()) return {};
  if (name.front() == '/') {
    const std::optional<std::string> found = Resolve("/", name.substr(1));
    return found ? FullPath(*found) : std::string();
  }
  if (const std::optional<std::string> found = Resolve("", name)) return FullPath(*found);
  std::size_t start = 0;
  while (start < list.size()) {
    std::size_t end = list.find_first_of(";:", start);
    if (end == std::string_view::npos) end = list.size();
    std::string folder(list.substr(start, end - start));
    start = end + 1;
    if (folder.empty()) continue;
    if (folder.back() != '/') folder += '/';
    if (const std::optional<std::string> found = Resolve(folder, name)) return FullPath(*found);
  }
  return {};
}

std::string SearchEnvironment(std::string_view name, const char* variable) {
  const char* list = variable ? std::getenv(variable) : nullptr;
  return SearchPathList(name, list ? list : "");
}

}  // namespace dos
