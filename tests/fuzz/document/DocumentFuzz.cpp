// Document load and save: the first byte picks the file settings (line ends
// read and written, OEM conversion, trimming), the rest is the file. It is
// loaded, saved, and the saved file loaded again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "editor/document/text/DocumentSettings.h"
#include "editor/document/text/DocumentStatus.h"
#include "editor/document/text/TextDocument.h"
#include "editor/document/text/TextSettings.h"
#include "tests/fuzz/FuzzFile.h"

namespace {

class FuzzTextSettings : public TextSettings {
 public:
  int TabSize() const override { return 4; }
  bool InsertMode() const override { return true; }
  bool UseTabs() const override { return false; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static FuzzTextSettings text;
  static DocumentSettings files;
  InstallTextSettings(&text);
  InstallDocumentSettings(&files);
  SetDocumentStatusReporter([](const char*, int, int) {});
  files.fileRead = data[0] & 1;
  files.fileWrite = (data[0] >> 1) & 1;
  files.oemRead = (data[0] >> 2) & 1;
  files.oemWrite = (data[0] >> 3) & 1;
  files.fileTrim = (data[0] >> 4) & 1;
  const std::string path = fuzz::WriteInput("fuzz.txt", data + 1, size - 1);
  TextDocument document;
  document.SetFileName(path.c_str());
  document.SetCommentTokens("/*", "*/", "//");
  if (document.Load() != 1) return 0;
  if (document.Save() != 1) __builtin_trap();  // a loaded file can be written back
  TextDocument again;
  again.SetFileName(path.c_str());
  if (again.Load() != 1) __builtin_trap();
  return 0;
}
