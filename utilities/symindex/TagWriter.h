// Formats the tag lines and macro lines of the index.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

class TagWriter {
 public:
  explicit TagWriter(std::FILE* out) : out_(out) {}

  void BeginFile(const std::string& name) { fileName_ = name; }
  // A declaration: `kind` is "function", "static  " or "global  "; `line` is
  // the source line of the name, without its line end.
  void WriteTag(const char* kind, const std::string& name, long lineCount, std::string_view line);
  // A #define: headers get the bare name, other files a "define  " kind.
  void WriteMacro(const std::string& name, bool header, long lineCount);

 private:
  std::FILE* out_;
  std::string fileName_;
};
