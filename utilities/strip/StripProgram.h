// The strip command: copies the lines of a file that hold any filter text.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

class StripProgram {
 public:
  // Exit statuses: a file was processed, the help or usage was shown, or the
  // input file could not be opened.
  enum Status { kShownHelp = 0, kProcessed = 1, kOpenFailed = 2 };

  explicit StripProgram(std::FILE* out) : out_(out) {}

  // Runs with the arguments after the program name; answers the exit status.
  int Run(const std::vector<std::string>& args);

 private:
  void PrintBanner();
  void PrintHelp();
  void PrintUsage();

  std::FILE* out_;
};
