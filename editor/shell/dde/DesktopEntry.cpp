#include "editor/shell/dde/DesktopEntry.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

// The program as the Exec key's first word: always quoted, with the characters desktop
// entries reserve inside quotes escaped, then the value's own escapes ("\\" and "%%").
std::string ExecProgram(const std::string& path) {
  std::string quoted = "\"";
  for (char c : path) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  quoted += '"';
  std::string value;
  for (char c : quoted) {
    if (c == '\\') value += '\\';
    if (c == '%') value += '%';
    value += c;
  }
  return value;
}

}  // namespace

std::string DesktopEntryText(const std::string& programPath) {
  // The same entry as the one the install step lays down, but for this program's place.
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=Vexa\n"
         "GenericName=Programmer's Editor\n"
         "Comment=Edit C and C++ sources and other text files\n"
         "Exec=" +
         ExecProgram(programPath) +
         " %F\n"
         "Icon=vexa32\n"
         "Terminal=false\n"
         "Categories=Development;TextEditor;\n"
         "MimeType=text/x-csrc;text/x-chdr;text/x-c++src;text/x-c++hdr;text/plain;\n";
}

std::string DesktopEntryFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data != nullptr && data[0] == '/') return std::string(data) + "/applications";
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] != '/') return "";
  return std::string(home) + "/.local/share/applications";
}

bool WriteDesktopEntry(const std::string& programPath) {
  const std::string folder = DesktopEntryFolder();
  if (folder.empty()) return false;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const std::string path = folder + "/" + kDesktopEntryName;
  const std::string temporary = path + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << DesktopEntryText(programPath);
    if (!out.flush()) {
      std::filesystem::remove(temporary, error);
      return false;
    }
  }
  std::filesystem::rename(temporary, path, error);
  if (!error) return true;
  std::filesystem::remove(temporary, error);
  return false;
}
