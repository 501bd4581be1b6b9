// SZDD-compressed distribution files: a file opened, its header read and its
// contents expanded (a plain file is copied as it is).
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/lz/LzFile.h"
#include "tests/fuzz/FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::WriteInput("fuzz.tx_", data, size);
  static const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
  lz::LzFile file;
  if (file.Open(path) == 0) lz::LZCopy(file, sink);
  return 0;
}
