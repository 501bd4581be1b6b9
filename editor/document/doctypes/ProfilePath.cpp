#include "editor/document/doctypes/ProfilePath.h"

#include <dirent.h>
#include <strings.h>

#include <cstring>
#include <memory>

#include "editor/document/doctypes/DocumentType.h"
#include "editor/document/options/EditorOptions.h"

namespace {

// ASCII only: bytes above 127 keep their value, as the file system stores them.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The entry of folder named like name without regard to case, or name itself.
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

}  // namespace

std::string ProfilePathIn(const std::string& folder, const char* extension) {
  std::string name = "Vexa";
  if (extension != nullptr)
    name.append(extension, strnlen(extension, DocumentType::kExtensionLength));
  name += ".PRF";
  for (char& c : name) c = Upper(c);
  return folder + ExistingName(folder, name);
}

std::string ProfilePath(const char* extension) {
  std::string folder;
  if (const EditorOptions* options = EditorOptions::Instance())
    if (const DynString* config = options->Folder(EditorOptions::kConfigFolder))
      folder = config->Text();
  return ProfilePathIn(folder, extension);
}
