// The typed data files: a file's header read and checked by each kind, and
// its records read behind it.
#include <fcntl.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "editor/document/datafiles/CustomDictionaryFile.h"
#include "editor/document/datafiles/ExtensionFile.h"
#include "editor/document/datafiles/KeyMacroFile.h"
#include "editor/document/datafiles/KeymapFile.h"
#include "editor/document/datafiles/MacroInfoFile.h"
#include "editor/document/datafiles/TemplateFile.h"
#include "editor/document/datafiles/ToolInfoFile.h"
#include "tests/fuzz/FuzzFile.h"

namespace {

template <class Kind>
void ReadAs(const std::string& path) {
  Kind file(path);
  if (file.OpenAndReadHeader(O_RDONLY, 0) != 1) return;
  // The results of both checks are dropped, so the records are read even when the header belongs
  // to another kind.
  file.CheckHeader(Kind::kKind);
  file.IsVersionAtMost(Kind::kVersion);
  char block[512];
  // Ends on 0 as well as on a negative result, so a failed read cannot loop.
  while (file.Read(block, sizeof block) > 0) {
  }
  file.Close(false);
}

}  // namespace

// One file serves all the kinds, so the same bytes meet each header check. ParseVersion gets at
// most 16 bytes, copied into a string because it needs a terminating null that the raw input
// lacks.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::WriteInput("fuzz.dat", data, size);
  ReadAs<KeymapFile>(path);
  ReadAs<KeyMacroFile>(path);
  ReadAs<ExtensionFile>(path);
  ReadAs<CustomDictionaryFile>(path);
  ReadAs<MacroInfoFile>(path);
  ReadAs<TemplateFile>(path);
  ReadAs<ToolInfoFile>(path);
  InfoFile::ParseVersion(fuzz::Text(data, size < 16 ? size : 16).c_str());
  return 0;
}
