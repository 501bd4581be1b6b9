// The recursive walk through a file and the files it includes, printing an
// entry for every include line it follows or lists.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

class IncludeScanner {
 public:
  struct Options {
    bool systemIncludes = false;  // follow <...> includes too
    bool formatted = false;       // tree prefixes and the formatted entry
  };
  enum Result { kScanned, kNotOpened, kTooComplex };

  // The most different included names followed in one run.
  static constexpr std::size_t kMaxNames = 200;

  IncludeScanner(std::FILE* out, Options options) : out_(out), options_(options) {}

  // Lists `name` and, recursively, what it includes. With
  // `skipCurrentDirectory` the name is only looked for along INCLUDE.
  // kTooComplex means the name limit was passed and the walk was abandoned.
  Result Scan(const std::string& name, bool skipCurrentDirectory);

 private:
  const char* Prefix() const;
  // True for a name not followed yet (and then remembers it).
  bool IsNew(std::string_view name);
  void PrintEntry(const std::string& including, long line, std::string_view text);

  std::FILE* out_;
  Options options_;
  std::vector<std::string> seen_;
  int depth_ = 0;
  bool tooComplex_ = false;
};
