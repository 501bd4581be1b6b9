// The symindex command: writes a tags index of the declarations of C files.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

class SymindexProgram {
 public:
  // Exit statuses: indexed, a named file could not be opened (the others
  // were still indexed), the usage was shown, "refs" could not be opened,
  // more names than the limit were given (the first ones were indexed).
  enum Status { kIndexed = 0, kOpenFailed = 1, kUsage = 2, kRefsFailed = 4, kTooManyNames = 8 };

  // The most file names after wildcard expansion (flags not counted); further
  // ones are reported on the error output and not indexed.
  static constexpr std::size_t kMaxNames = 1000;

  // Tags and messages go to `out`; the run-time error lines go to `err`.
  SymindexProgram(std::FILE* out, std::FILE* err) : out_(out), err_(err) {}

  // Runs with the arguments after the program name; answers the exit status.
  int Run(const std::vector<std::string>& args);

 private:
  int Usage();
  void ReportOpenError(const std::string& name, int error);

  std::FILE* out_;
  std::FILE* err_;
};
