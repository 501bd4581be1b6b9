// The headers of the system C library, as the C compiler searches them.
#pragma once

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace golden {

// The folders of the C compiler's `#include <...>` search, asked of `cc` at
// run time; empty when there is no compiler.
inline std::vector<std::string> CompilerIncludeFolders() {
  std::vector<std::string> folders;
  struct PipeCloser {
    void operator()(std::FILE* f) const { pclose(f); }
  };
  std::unique_ptr<std::FILE, PipeCloser> pipe(popen("cc -xc -E -v /dev/null 2>&1 </dev/null", "r"));
  if (!pipe) return folders;
  bool inList = false;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe.get())) {
    std::string line(buffer);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (line.starts_with("#include <...> search starts here:")) {
      inList = true;
    } else if (line.starts_with("End of search list.")) {
      inList = false;
    } else if (inList && line.starts_with(" ")) {
      const std::string folder = line.substr(line.find_first_not_of(' '));
      if (std::filesystem::is_directory(folder)) folders.push_back(folder);
    }
  }
  return folders;
}

// Every regular file named *.h below the folders, each once, sorted.
inline std::vector<std::string> HeadersBelow(const std::vector<std::string>& folders) {
  std::set<std::string> seen;
  std::vector<std::string> headers;
  for (const std::string& folder : folders) {
    std::error_code error;
    std::filesystem::recursive_directory_iterator it(
        folder, std::filesystem::directory_options::skip_permission_denied, error);
    for (; !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
      const std::string path = it->path().string();
      if (!path.ends_with(".h") || !it->is_regular_file(error)) continue;
      const std::string canonical = std::filesystem::weakly_canonical(it->path(), error).string();
      if (seen.insert(canonical).second) headers.push_back(path);
    }
  }
  std::sort(headers.begin(), headers.end());
  return headers;
}

}  // namespace golden
