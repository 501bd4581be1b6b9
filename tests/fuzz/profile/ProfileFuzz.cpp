// Document-type profiles (.PRF): a file loaded, saved and loaded again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "editor/document/doctypes/DocumentType.h"
#include "editor/document/doctypes/ProfileStatus.h"
#include "tests/fuzz/FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SetProfileReporter([](const char*, int, int) {});
  const std::string path = fuzz::WriteInput("VEXAFUZ.PRF", data, size);
  DocumentType type(false);
  if (type.Load(path.c_str()) != 1) return 0;
  const std::string saved = fuzz::Folder().Path() + "/VEXASAV.PRF";
  if (type.Save(saved.c_str()) != 1) return 0;
  DocumentType reloaded(false);
  if (reloaded.Load(saved.c_str()) != 1 || reloaded.KeywordCount() != type.KeywordCount())
    __builtin_trap();  // what was saved must load again, with every keyword
  return 0;
}
