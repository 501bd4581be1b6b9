// Keymap files: the same bytes read as a binary keymap (.BND), as its text
// export (.QEX) and as prefix.dat; what loads is written back and must load
// again.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "editor/document/text/DocumentStatus.h"
#include "editor/view/keymaps/Keymap.h"
#include "editor/view/keymaps/KeymapFiles.h"
#include "editor/view/keymaps/KeymapText.h"
#include "editor/view/keymaps/PrefixKeyList.h"
#include "platform/win/backend/NullBackend.h"
#include "tests/fuzz/ConfigFolder.h"
#include "tests/fuzz/FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SetDocumentStatusReporter([](const char*, int, int) {});
  const std::string& config = fuzz::ConfigFolder();
  // The file name is appended directly, so the folder's text must end in a separator.
  fuzz::WriteFile(config + "Fuzz.BND", data, size);
  std::string name = "fuzz";
  auto keymap = std::make_unique<Keymap>();
  if (LoadKeymap(*keymap, name) == 1) {
    keymap->LookupKey('N', 2);
    // Saves over the input file under the same name, so the second load reads what was written
    // here and not the fuzzer's bytes.
    if (SaveKeymap(*keymap, name) != 1) __builtin_trap();
    auto again = std::make_unique<Keymap>();
    if (LoadKeymap(*again, name) != 1) __builtin_trap();  // a saved keymap loads again
  }

  const std::string text = fuzz::WriteInput("fuzz.qex", data, size);
  auto imported = std::make_unique<Keymap>();
  if (ImportKeymapText(*imported, text.c_str()) == 1) {
    const std::string exported = fuzz::Folder().Path() + "/export.qex";
    if (ExportKeymapText(*imported, exported.c_str()) != 1) __builtin_trap();
    auto back = std::make_unique<Keymap>();
    // The result is ignored: unlike the binary form, the second import only has to run through
    // without crashing.
    ImportKeymapText(*back, exported.c_str());
  }

  // The returned path is not needed, since LoadFrom is given the folder and not the file.
  fuzz::WriteInput("prefix.dat", data, size);
  PrefixKeyList prefixes;
  prefixes.LoadFrom(fuzz::Folder().Path() + "/");
  std::string out;
  for (const auto& row : prefixes.Rows()) prefixes.PrefixText(out, row.key, row.modifiers);
  // One process runs many inputs, so what this one left in the backend is dropped before the next.
  win::TheNullBackend().Clear();
  return 0;
}
