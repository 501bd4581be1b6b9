#include "editor/document/doctypes/ProfilePath.h"

#include <cstring>

#include "editor/document/doctypes/DocumentType.h"
#include "editor/document/files/ExistingName.h"
#include "editor/document/options/EditorOptions.h"

namespace {

// ASCII only: bytes above 127 keep their value, as the file system stores them.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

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
