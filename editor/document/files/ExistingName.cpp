#include "editor/document/files/ExistingName.h"

#include <dirent.h>
#include <strings.h>

#include <cstring>
#include <memory>

std::string ExistingName(const std::string& folder, const std::string& name) {
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.empty() ? "." : folder.c_str()),
                                                closedir);
  if (dir == nullptr) return name;
  std::string found;
  while (const dirent* entry = readdir(dir.get())) {
    if (std::strcmp(entry->d_name, name.c_str()) == 0) return name;
    if (found.empty() && strcasecmp(entry->d_name, name.c_str()) == 0) found = entry->d_name;
  }
  return found.empty() ? name : found;
}
