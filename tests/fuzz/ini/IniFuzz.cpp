// The INI reader and writer: a file's text read, looked up and changed. The
// text must come back byte for byte, and a written key must read back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/win/profile/IniDocument.h"
#include "tests/fuzz/FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz::Text(data, size);
  win::IniDocument ini(text);
  if (ini.Text() != text) __builtin_trap();  // reading and writing keep every byte
  std::string value;
  const auto sections = ini.SectionNames();
  for (std::size_t s = 0; s < sections.size() && s < 8; ++s)
    for (const std::string& key : ini.KeyNames(sections[s])) ini.Find(sections[s], key, value);
  if (!sections.empty()) {
    const auto keys = ini.KeyNames(sections[0]);
    if (!keys.empty()) {
      ini.Set(sections[0], keys[0], "written");
      if (!ini.Find(sections[0], keys[0], value) || value != "written") __builtin_trap();
      ini.EraseKey(sections[0], keys.back());
    }
    ini.EraseSection(sections.back());
  }
  ini.Set("Fuzz Section", "Added", "1");
  win::IniDocument again(ini.Text());
  if (!again.Find("Fuzz Section", "Added", value) || value != "1") __builtin_trap();
  return 0;
}
