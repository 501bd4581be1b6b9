/*
 * Scans an argument for a line option and makes file names full and normalised; neither function
 * keeps state between calls.
 */
#include "editor/shell/frame/CommandLine.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

bool ParseLineOption(const char* argument, int* line) {
  *line = 0;
  if (argument == nullptr) return false;
  // "[-/]+[lL]+[ ]*[0-9]+" anywhere in the argument.
  for (const char* p = argument; *p; ++p) {
    if (*p != '-' && *p != '/') continue;
    const char* q = p;
    while (*q == '-' || *q == '/') ++q;
    if (*q != 'l' && *q != 'L') continue;
    while (*q == 'l' || *q == 'L') ++q;
    while (*q == ' ') ++q;
    // No digit here drops this start only: "-list -l25" fails at "-list" and still gives 25.
    if (!std::isdigit(static_cast<unsigned char>(*q))) continue;
    *line = std::atoi(q);
    return true;
  }
  return false;
}

std::string QualifiedName(const std::string& name) {
  if (name.empty()) return name;
  std::error_code error;
  std::filesystem::path path(name);
  // A failure to read the current folder lands in error instead of being thrown. An absolute name
  // is only normalised.
  if (path.is_relative()) path = std::filesystem::current_path(error) / path;
  return path.lexically_normal().string();
}
