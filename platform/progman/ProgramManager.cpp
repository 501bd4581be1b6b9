#include "platform/progman/ProgramManager.h"

#include <sys/stat.h>

#include <cctype>

#include "platform/progman/CommandWords.h"
#include "platform/progman/DdeCommand.h"
#include "platform/progman/DesktopEntryText.h"
#include "platform/progman/WholeFile.h"

namespace progman {

namespace {

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::string Parameter(const std::vector<std::string>& parameters, std::size_t index) {
  return index < parameters.size() ? parameters[index] : std::string();
}

bool IsFile(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// Programs here carry no icons: an image named like the program stands in.
std::string IconFor(const std::string& iconPath) {
  if (iconPath.empty() || iconPath[0] != '/') return {};
  for (const char* extension : {".png", ".svg", ".xpm"}) {
    std::size_t dot = iconPath.rfind('.');
    if (dot != std::string::npos && iconPath.compare(dot, std::string::npos, extension) == 0 &&
        IsFile(iconPath))
      return iconPath;
  }
  for (const char* extension : {".png", ".svg", ".xpm"})
    if (IsFile(iconPath + extension)) return iconPath + extension;
  return {};
}

std::string Category(const std::string& group) { return "X-Progman-" + EncodeIdPart(group); }

}  // namespace

ProgramManager::ProgramManager(DesktopFolders folders) : folders_(std::move(folders)) {}

std::string ProgramManager::DirectoryFile(const std::string& group) const {
  return folders_.directories + "/progman-" + EncodeIdPart(group) + ".directory";
}

std::string ProgramManager::MenuFile(const std::string& group) const {
  return folders_.menus + "/progman-" + EncodeIdPart(group) + ".menu";
}

std::string ProgramManager::EntryFile(const std::string& group, const std::string& title) const {
  return folders_.applications + "/progman-" + EncodeIdPart(group) + "-" + EncodeIdPart(title) +
         ".desktop";
}

bool ProgramManager::Execute(std::string_view commands) {
  std::vector<DdeCommand> parsed;
  if (!ParseDdeCommands(commands, parsed)) return false;
  for (const DdeCommand& command : parsed) {
    bool done = EqualsNoCase(command.name, "CreateGroup") ? CreateGroup(command.parameters)
                : EqualsNoCase(command.name, "AddItem")   ? AddItem(command.parameters)
                                                          : false;
    if (!done) return false;
  }
  return true;
}

bool ProgramManager::CreateGroup(const std::vector<std::string>& parameters) {
  // The group file of the second parameter has no meaning here.
  std::string name = AnsiToUtf8(Parameter(parameters, 0));
  if (name.empty()) return false;
  std::string directory =
      "[Desktop Entry]\nType=Directory\nName=" + EscapeDesktopValue(name) + "\n";
  std::string id = "progman-" + EncodeIdPart(name);
  std::string menu =
      "<Menu>\n"
      "  <Name>Applications</Name>\n"
      "  <Menu>\n"
      "    <Name>" +
      EscapeXml(id) +
      "</Name>\n"
      "    <Directory>" +
      EscapeXml(id) +
      ".directory</Directory>\n"
      "    <Include>\n"
      "      <Category>" +
      Category(name) +
      "</Category>\n"
      "    </Include>\n"
      "  </Menu>\n"
      "</Menu>\n";
  if (!WriteWholeFile(DirectoryFile(name), directory) || !WriteWholeFile(MenuFile(name), menu))
    return false;
  group_ = name;
  return true;
}

bool ProgramManager::AddItem(const std::vector<std::string>& parameters) {
  std::vector<std::string> words;
  if (group_.empty() || !SplitCommandWords(Parameter(parameters, 0), words) || words.empty())
    return false;
  for (const std::string& word : words) {
    if (!IsValidUtf8(word))
      return false;  // a path cannot be re-encoded without naming another file
    // Nor can a control character a desktop entry has no escape for: dropped, it names another
    // file.
    for (char c : word)
      if ((static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') ||
          c == 0x7F)
        return false;
  }
  const std::string& program = words[0];
  std::string title = AnsiToUtf8(Parameter(parameters, 1));
  if (title.empty()) title = program.substr(program.rfind('/') + 1);
  std::string iconPath = Parameter(parameters, 2).empty() ? program : Parameter(parameters, 2);

  std::string entry =
      "[Desktop Entry]\nType=Application\nVersion=1.0\nName=" + EscapeDesktopValue(title) +
      "\nExec=" + FormatExec(words) + "\n";
  // Like Program Manager, an item without a working folder starts in its program's.
  std::size_t slash = program.rfind('/');
  if (program[0] == '/' && slash > 0)
    entry += "Path=" + EscapeDesktopValue(program.substr(0, slash)) + "\n";
  if (std::string icon = IconFor(iconPath); !icon.empty() && IsValidUtf8(icon))
    entry += "Icon=" + EscapeDesktopValue(icon) + "\n";
  entry += "Categories=" + Category(group_) + ";\n";
  return WriteWholeFile(EntryFile(group_, title), entry);
}

}  // namespace progman
