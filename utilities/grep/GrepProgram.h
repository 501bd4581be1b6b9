// The grep command: its command line, its searches and its messages.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/TextReader.h"
#include "utilities/grep/GrepMatcher.h"
#include "utilities/grep/GrepPattern.h"

class GrepProgram {
 public:
  // Everything, errors included, is written to `out`.
  explicit GrepProgram(std::FILE* out) : out_(out) {}

  // Runs with the arguments after the program name; answers the exit status.
  int Run(const std::vector<std::string>& args);

 private:
  // Each flag counts how often it was given.
  struct Flags {
    int count = 0;
    int fileNames = 0;
    int numbers = 0;
    int invert = 0;
    int debug = 0;
  };

  int Usage(const char* why);
  bool SetFlags(std::string_view group);
  int CompilePattern(const std::string& source);
  // Searches one named file; false when it cannot be opened.
  bool SearchFile(const std::string& name);
  // Searches an open input, prefixing `name` when not null.
  void Search(dos::TextReader& input, const std::string* name);
  // The two ways to search; both answer the number of selected lines.
  std::uintmax_t SearchEveryLine(dos::TextReader& input, const std::string* name);
  std::uintmax_t SearchByLiteral(dos::TextReader& input, const std::string* name);
  void Print(const std::string* name, std::uintmax_t lineNumber, std::string_view text);
  // Reports a matcher that met an unknown opcode; true when it did.
  bool ReportBroken();
  void PrintHelp(bool patternsToo);

  std::FILE* out_;
  Flags flags_;
  GrepPattern pattern_;
  bool compiled_ = false;
  std::optional<GrepMatcher> matcher_;
  bool printNames_ = false;
  std::uintmax_t filesSearched_ = 0;
  // A read failed part-way: the run must not end as a success.
  bool readFailed_ = false;
};
