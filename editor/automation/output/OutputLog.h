// The lines of an output window (Standard, Compiler or Project Output) apart from the window
// that shows them: the banner, the limit of the list, the loading of a capture or error
// file and, in the Compiler and Project Output, the errors and warnings seen.
#pragma once

#include <string>
#include <vector>

#include "editor/automation/output/OutputLineParser.h"

class OutputLog {
 public:
  enum class Kind { kStandard, kCompiler, kProject };
  static constexpr int kMaxLines = 32760;   // the banner included
  static constexpr int kPieceLength = 255;  // a longer line of the file comes in pieces

  explicit OutputLog(Kind kind) : kind_(kind) {}

  void Clear();
  void AddBanner();
  // Adds a line without its line end; false once the limit was reached (the line at the
  // limit becomes text 4119, later ones are dropped).
  bool AddOutputLine(const char* text);
  // Adds a line and, until the first error, parses it against the source file's name.
  void AddClassifiedLine(const char* text);
  // Loads the file into the lines, then the closing line; on failure the explanatory lines.
  // sourceName is what classified lines are parsed against. True when the file was read.
  bool LoadResults(const std::string& file, const std::string& directory,
                   const std::string& sourceName);
  void ClearSeen() { errorSeen_ = warningSeen_ = false; }

  const std::vector<std::string>& Lines() const { return lines_; }
  int LineCount() const { return lineCount_; }
  bool ErrorSeen() const { return errorSeen_; }
  bool WarningSeen() const { return warningSeen_; }
  const std::string& OutputFile() const { return outputFile_; }
  const std::string& Directory() const { return directory_; }

 private:
  void Add(const char* text);

  Kind kind_;
  std::vector<std::string> lines_;
  int lineCount_ = 0;
  bool errorSeen_ = false;
  bool warningSeen_ = false;
  std::string outputFile_;
  std::string directory_;
  std::string sourceName_;
  OutputLineParser parser_;
};
