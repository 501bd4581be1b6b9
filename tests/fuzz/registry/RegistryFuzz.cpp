// The registry file: a damaged or foreign tree read, written and read again;
// the second reading must give the same text, and a created key is found.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/win/registry/RegistryStore.h"
#include "tests/fuzz/FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string first, rest;
  fuzz::SplitFirstLine(fuzz::Text(data, size), first, rest);
  win::RegistryStore store = win::RegistryStore::Parse(rest);
  const std::string text = store.Text();
  if (win::RegistryStore::Parse(text).Text() != text) __builtin_trap();
  const std::string path = win::JoinKeyPath("HKEY_CLASSES_ROOT", first);
  store.Create(path);
  if (store.Find(path) == nullptr) __builtin_trap();
  win::RegistryStore::Parse(store.Text());
  return 0;
}
