// Reads one line of a tool's output: whether it reports an error or a warning, the line
// number it names and the file it is about.
#pragma once

#include <cstdint>
#include <string>

#include "editor/document/regex/RegexMatcher.h"

class OutputLineParser {
 public:
  enum : std::uint32_t { kOrdinary = 0, kError = 1, kWarning = 2 };

  OutputLineParser();

  // Parses the line against the file the output is about; true for an error or warning.
  bool Parse(const char* sourceFile, const char* line);
  // Fills the line number; true when a line-number pattern matched.
  bool LineNumber(const char* line);
  // Fills the file name from the line; true when a file-name pattern matched.
  bool FileName(const char* line);

  const std::string& File() const { return fileName_; }
  std::uint32_t Line() const { return lineNumber_; }
  std::uint32_t Kind() const { return kind_; }
  // 1 when the file name was found in the line, 0 when it is the source file or none.
  std::uint32_t FromLine() const { return fromLine_; }

 private:
  void Classify();
  bool Matches(const char* line, const char* pattern);

  const char* sourceFile_ = "";
  const char* lineText_ = "";
  std::string fileName_;
  std::uint32_t lineNumber_ = 0;
  std::uint32_t kind_ = kOrdinary;
  std::uint32_t fromLine_ = 0;
  // Where the generic number pattern matched (npos: an explicit "line" or a user pattern).
  std::size_t genericNumberAt_ = std::string::npos;
  RegexMatcher matcher_;
};

// Where name occurs in text as a whole name (not inside a longer one), case-blind, or npos.
std::size_t FindWholeName(const std::string& text, const std::string& name);
