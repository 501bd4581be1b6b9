// Resource scripts: a script text parsed, then its strings, menus and
// dialogs looked up.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/win/resources/ResourceScript.h"
#include "tests/fuzz/FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  win::ResourceScript script;
  std::string error;
  if (!script.Add("fuzz.vrs", fuzz::Text(data, size), error)) return 0;
  for (const auto& [id, text] : script.Strings())
    if (script.String(id) == nullptr) __builtin_trap();
  for (win::UINT id = 0; id < 16; ++id) {
    script.Menu(id);
    script.Dialog(id);
  }
  return 0;
}
