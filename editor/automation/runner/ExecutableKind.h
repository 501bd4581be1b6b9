// Tells a DOS program from a Windows program by its file header; the Tool Options dialog
// makes a tool's kind from it (a DOS program runs through the shell, any other directly).
#pragma once

#include <cstdint>
#include <string>

class ExecutableKind {
 public:
  enum : std::uint32_t { kUnknown = 0, kDosProgram = 1, kWindowsProgram = 2 };

  // A null path, a file that cannot be read or is not recognised leaves the kind 0.
  explicit ExecutableKind(const char* path);

  std::uint32_t Kind() const { return kind_; }

 private:
  std::string path_;
  std::uint32_t kind_ = kUnknown;
};
