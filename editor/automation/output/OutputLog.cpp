/*
 * Collects the text lines of an output window without touching the window itself. LoadResults
 * reads a file piece by piece through Add, which for compiler and project output also parses the
 * lines and sets the seen flags; the closing line of a compile is chosen from those flags. Clear
 * empties the lines but not the flags, which have to be reset with ClearSeen.
 */
#include "editor/automation/output/OutputLog.h"

#include <cstdio>
#include <cstring>

#include "editor/document/helpers/MessageText.h"

namespace {

constexpr int kLimitReached = 4119;
constexpr int kCannotOpen = 4127;
constexpr int kNoOutput[] = {4111, 4112, 4113};
constexpr int kToolFailed = 4114;
constexpr int kToolFailedMore[] = {4115, 4116};

// The text cut at its last CR, then its last LF, then its last CR again.
std::string WithoutLineEnd(const char* text) {
  // "abc\r\n" and "abc\n" both become "abc"; a null text becomes an empty line.
  std::string line = text ? text : "";
  for (char end : {'\r', '\n', '\r'}) {
    const std::size_t at = line.rfind(end);
    if (at != std::string::npos) line.resize(at);
  }
  return line;
}

}  // namespace

void OutputLog::Clear() {
  lines_.clear();
  lineCount_ = 0;
}

void OutputLog::AddBanner() {
  const std::string rule(99, '-');
  for (const char* line :
       {rule.c_str(), "     Vexa for Windows Programmers Editor", rule.c_str(), rule.c_str()})
    AddOutputLine(line);
}

bool OutputLog::AddOutputLine(const char* text) {
  const bool below = lineCount_ < kMaxLines;
  if (below)
    lines_.push_back(WithoutLineEnd(text));
  else if (lineCount_ == kMaxLines)
    lines_.push_back(TheMessageText().Load(kLimitReached));
  // The count runs on past the limit, so the notice is added just once: at 32760 it goes in, from
  // 32761 on nothing does. LineCount() can therefore exceed the size of Lines().
  ++lineCount_;
  return below;
}

void OutputLog::AddClassifiedLine(const char* text) {
  // Once an error is seen no further line is parsed, so warningSeen_ tells only of warnings before
  // the first error.
  if (!AddOutputLine(text) || errorSeen_ || sourceName_.empty()) return;
  const std::string line = lines_.back();
  if (!parser_.Parse(sourceName_.c_str(), line.c_str())) return;
  if (parser_.Kind() == OutputLineParser::kError) errorSeen_ = true;
  if (parser_.Kind() == OutputLineParser::kWarning) warningSeen_ = true;
}

void OutputLog::Add(const char* text) {
  if (kind_ == Kind::kStandard)
    AddOutputLine(text);
  else
    AddClassifiedLine(text);
}

bool OutputLog::LoadResults(const std::string& file, const std::string& directory,
                            const std::string& sourceName) {
  // Set before any Add, because classification parses against this name and is skipped when it is
  // empty.
  sourceName_ = sourceName;
  if (kind_ != Kind::kStandard) outputFile_ = file;
  directory_ = directory;
  if (kind_ == Kind::kProject) {
    ClearSeen();
    if (file.empty() || directory.empty()) {
      AddOutputLine("Unexpected error in ShowResults() function!");
      return false;
    }
  }
  std::FILE* in = std::fopen(file.c_str(), "r");
  if (!in) {
    Add(TheMessageText().Format(kCannotOpen, file.c_str()));
    Add("");
    if (kind_ == Kind::kStandard) {
      for (int id : kNoOutput) AddOutputLine(TheMessageText().Load(id));
    } else {
      AddClassifiedLine(TheMessageText().Format(
          kToolFailed, kind_ == Kind::kCompiler ? "compile command" : "build process"));
      for (int id : kToolFailedMore) AddClassifiedLine(TheMessageText().Load(id));
    }
    return false;
  }
  // A line of 600 characters arrives as 255, 255 and 90, and each piece becomes a list line that
  // is classified on its own.
  char piece[kPieceLength + 1];
  while (std::fgets(piece, sizeof piece, in)) Add(piece);
  std::fclose(in);
  Add("");
  if (kind_ != Kind::kCompiler)
    Add("Command has completed.");
  else if (errorSeen_)
    Add("Compilation completed with errors.");
  else if (warningSeen_)
    Add("Compilation completed with warnings.");
  else
    Add("Compilation completed successfully.");
  return true;
}
