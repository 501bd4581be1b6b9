// WinHelp files read for their keyword index: any bytes are refused or indexed, never read
// past their end, and an index is left only when the status says it was built.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "editor/shell/help/HelpKeywordFile.h"
#include "tests/fuzz/FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string help = fuzz::WriteInput("input.hlp", data, size);
  const std::string index = fuzz::Folder().Path() + "/input.qix";
  const int status = BuildHelpKeywordFile(help, index);
  if (status < kHelpIndexBuilt || status > kHelpDirectoryDamaged) __builtin_trap();
  if (std::filesystem::exists(index) != (status == kHelpIndexBuilt)) __builtin_trap();
  std::filesystem::remove(index);
  return 0;
}
