// The probe of a program file's kind.
#include <gtest/gtest.h>

#include <string>

#include "editor/automation/runner/ExecutableKind.h"
#include "tests/platform/win/TempFolder.h"

namespace {

// An MZ header with the relocation table's offset and the new header's offset, then the
// new header's signature at that offset.
std::string Executable(int relocationAt, const char* newSignature) {
  // The zero bytes fill the header fields that are not set. Offsets 24 and 60 hold little-endian
  // numbers, so setting the low byte is enough for values up to 127.
  std::string bytes(128, '\0');
  bytes[0] = 'M';
  bytes[1] = 'Z';
  bytes[24] = static_cast<char>(relocationAt);
  bytes[60] = 80;
  // The signature must be two characters long to keep the size at 128.
  bytes.replace(80, 2, newSignature);
  return bytes;
}

// The first two cases differ only in the relocation offset: with 30 the "NE" signature does not
// count, with 64 it does.
TEST(ExecutableKindTest, KindsByHeaderAndExtension) {
  TempFolder temp;
  const struct {
    const char* name;
    std::string bytes;
    std::uint32_t kind;
  } cases[] = {
      {"dos.exe", Executable(30, "NE"), ExecutableKind::kDosProgram},
      {"win16.exe", Executable(64, "NE"), ExecutableKind::kWindowsProgram},
      {"win32.exe", Executable(64, "PE"), ExecutableKind::kUnknown},
      {"short.exe", "MZ", ExecutableKind::kUnknown},
      {"build.Bat", "echo hi\r\n", ExecutableKind::kDosProgram},
      {"edit.com", "\xEB\x10", ExecutableKind::kDosProgram},
      {"tool",
       "\x7F"
       "ELF",
       ExecutableKind::kUnknown},
      {"script.sh", "#!/bin/sh\n", ExecutableKind::kUnknown},
  };
  for (const auto& c : cases) {
    TempFolder::Write(temp.File(c.name), c.bytes);
    EXPECT_EQ(ExecutableKind(temp.File(c.name).c_str()).Kind(), c.kind) << c.name;
  }
  // The extension alone decides nothing, since the file has to exist.
  EXPECT_EQ(ExecutableKind(temp.File("missing.bat").c_str()).Kind(), ExecutableKind::kUnknown);
  EXPECT_EQ(ExecutableKind(nullptr).Kind(), ExecutableKind::kUnknown);
}

}  // namespace
