#include "platform/dos/FileFinder.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "platform/dos/PathSplit.h"
#include "platform/dos/Wildcard.h"

namespace dos {

namespace {

struct DirCloser {
  void operator()(DIR* d) const { closedir(d); }
};

}  // namespace

bool FileFinder::FindFirst(std::string_view pattern, unsigned attributes) {
  found_.clear();
  next_ = 0;
  const PathSplit parts = SplitPath(pattern);
  const std::string folder = parts.dir;
  const std::string mask = parts.name + parts.ext;
  const bool wantHidden = (attributes & kAttrHidden) || (!mask.empty() && mask[0] == '.');

  std::unique_ptr<DIR, DirCloser> dir(opendir(folder.empty() ? "." : folder.c_str()));
  if (!dir) return false;
  while (const dirent* entry = readdir(dir.get())) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    if (name[0] == '.' && !wantHidden) continue;
    if (!MatchWildcard(mask, name)) continue;
    FoundFile file;
    file.name = name;
    file.path = folder + file.name;
    struct stat st {};
    if (stat(file.path.c_str(), &st) != 0) {
      // A link that leads nowhere is still an entry of the folder: it is
      // listed as a file, so the caller meets and reports it.
      if (lstat(file.path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) continue;
      found_.push_back(std::move(file));
      continue;
    }
    if (S_ISDIR(st.st_mode)) {
      if (!(attributes & kAttrSubdir)) continue;
      file.attributes |= kAttrSubdir;
    } else if (!S_ISREG(st.st_mode)) {
      continue;
    }
    if (name[0] == '.') file.attributes |= kAttrHidden;
    if (access(file.path.c_str(), W_OK) != 0) file.attributes |= kAttrReadOnly;
    file.size = static_cast<std::uint64_t>(st.st_size);
    found_.push_back(std::move(file));
  }
  std::sort(found_.begin(), found_.end(),
            [](const FoundFile& a, const FoundFile& b) { return a.name < b.name; });
  return FindNext();
}

bool FileFinder::FindNext() {
  if (next_ >= found_.size()) return false;
  ++next_;
  return true;
}

}  // namespace dos
