#include "utilities/symindex/ArgumentExpansion.h"

#include <string_view>

#include "platform/dos/FileFinder.h"
#include "platform/dos/Wildcard.h"

std::vector<std::string> ExpandArguments(const std::vector<std::string>& args, std::size_t limit) {
  std::vector<std::string> names;
  for (const std::string& arg : args) {
    if (names.size() >= limit) break;
    const std::size_t slash = arg.rfind('/');
    const std::string_view last = slash == std::string::npos
                                      ? std::string_view(arg)
                                      : std::string_view(arg).substr(slash + 1);
    dos::FileFinder finder;
    if (!dos::HasWildcards(last) || !finder.FindFirst(arg)) {
      names.push_back(arg);
      continue;
    }
    do names.push_back(finder.Found().path);
    while (names.size() < limit && finder.FindNext());
  }
  return names;
}
