// The hdrtree command: lists the tree of #include files of a C/C++ source.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

class HdrtreeProgram {
 public:
  // Exit statuses: listed, the named file could not be opened, or stopped by
  // a wrong command line or too many included names.
  enum Status { kListed = 0, kOpenFailed = 1, kStopped = 255 };

  explicit HdrtreeProgram(std::FILE* out) : out_(out) {}

  // Runs with the arguments after the program name; answers the exit status.
  // The current folder is the same afterwards.
  int Run(const std::vector<std::string>& args);

 private:
  int Usage();

  std::FILE* out_;
};
