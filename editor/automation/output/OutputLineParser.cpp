/*
 * Classifies a line of tool output with regular expressions and works out which file and line it
 * concerns. Parse resets the results, and Classify first decides between error, warning and
 * ordinary; only the first two go on to the number and file searches. A mention of the source
 * file's name wins over other names in the line. LineNumber and FileName can also be called alone,
 * and each leaves the other's result untouched. All searches share one matcher, so a match must be
 * used or copied before the next search.
 */
#include "editor/automation/output/OutputLineParser.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "editor/document/files/PathParts.h"
#include "editor/document/options/EditorOptions.h"

namespace {

// The word needs a character outside a-z on both sides, or the start of the line before it.
constexpr char kErrorPattern[] = "[ \t(]*[^a-z]ERROR[^a-z][ \t:!)]*|^ERROR[^a-z]";
constexpr char kWarningPattern[] = "[ \t(]*[^a-z]WARNING[^a-z][ \t:!)]*|^WARNING[^a-z]";
constexpr char kLineWordPattern[] = "[ \t(]*[^a-z]LINE[^a-z][ \t(:!)]*[0-9]+";
// Takes a number after a blank, tab, bracket or colon that a separator and a non-digit follow, or
// that ends the line. In "main.c(12): bad" the match starts at the bracket, offset 6.
constexpr char kNumberPattern[] = "[ \t(:]+[0-9:]+(([ \t):,]+[^0-9]+)|$)";
constexpr char kPathPattern[] = "[^ \t\")(<'`]*[a-zA-Z0-9_\\:]*\\.[a-zA-Z0-9_]*[^ :\t\")(>'`*}]";
constexpr char kNamePattern[] = "[^ \t\")(<'`]*[a-zA-Z0-9_]*\\.[a-zA-Z0-9_]*[^ :\t\")(>'`*}]";
constexpr std::size_t kNumberSearchLength = 49;

bool IsNameCharacter(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return std::isalnum(u) || c == '_' || c == '-' || c == '+' || c == '~';
}

bool EqualNoCase(const char* a, const char* b, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// The text before a position with its trailing blanks, tabs and opening brackets removed.
std::string TextBefore(const char* line, std::size_t at) {
  std::string before(line, at);
  while (!before.empty() && (before.back() == ' ' || before.back() == '\t')) before.pop_back();
  return before;
}

bool EndsWithNoCase(const std::string& text, const std::string& tail) {
  return !tail.empty() && text.size() >= tail.size() &&
         EqualNoCase(text.data() + text.size() - tail.size(), tail.data(), tail.size());
}

}  // namespace

// Only the bare name is compared, so "src\main.c" contains "main.c" whatever the directory, while
// "domain.c" does not because a name character precedes it. An empty name is not found.
std::size_t FindWholeName(const std::string& text, const std::string& name) {
  if (name.empty() || text.size() < name.size()) return std::string::npos;
  for (std::size_t at = 0; at + name.size() <= text.size(); ++at) {
    if (!EqualNoCase(text.data() + at, name.data(), name.size())) continue;
    const bool startsName = at == 0 || (!IsNameCharacter(text[at - 1]) && text[at - 1] != '.');
    const std::size_t end = at + name.size();
    // A name may end a sentence ("in main.c."), but main.c does not end main.cpp or main.c.o.
    const bool endsName =
        end == text.size() ||
        (!IsNameCharacter(text[end]) &&
         !(text[end] == '.' && end + 1 < text.size() && IsNameCharacter(text[end + 1])));
    if (startsName && endsName) return at;
  }
  return std::string::npos;
}

OutputLineParser::OutputLineParser() : matcher_(1) {}

bool OutputLineParser::Matches(const char* line, const char* pattern) {
  matcher_.SetCaseMode(0);
  return matcher_.Find(line, pattern) == 1;
}

bool OutputLineParser::Parse(const char* sourceFile, const char* line) {
  // Only the pointers are kept, so both strings must stay alive until Classify is done; nothing
  // reads them after that.
  sourceFile_ = sourceFile ? sourceFile : "";
  lineText_ = line ? line : "";
  lineNumber_ = 0;
  kind_ = kOrdinary;
  fromLine_ = 0;
  Classify();
  return kind_ != kOrdinary;
}

void OutputLineParser::Classify() {
  fileName_.clear();
  matcher_.SetCaseMode(0);
  const EditorOptions* options = EditorOptions::Instance();
  const std::string errors = options ? options->errorPattern : std::string();
  // The user's pattern is tried first, then error before warning, so a line with both words counts
  // as an error.
  if (!errors.empty() && Matches(lineText_, errors.c_str())) kind_ = kError;
  if (kind_ == kOrdinary) {
    if (Matches(lineText_, kErrorPattern))
      kind_ = kError;
    else if (Matches(lineText_, kWarningPattern))
      kind_ = kWarning;
  }
  if (kind_ == kOrdinary) return;

  PathParts parts;
  ParsePath(parts, sourceFile_);
  const bool numbered = LineNumber(lineText_);
  const std::string line = lineText_;
  const std::size_t sourceAt = FindWholeName(line, parts.nameAndExtension);
  // With source main.c, "main.c(12): ERROR" keeps 12, but "ERROR in main.c, 3 files" drops the 3,
  // because the text before it ends in a comma and not in the name.
  if (sourceAt != std::string::npos) {
    fileName_ = sourceFile_;
    fromLine_ = 0;
    // A bare number counts only right after the name it belongs to.
    if (genericNumberAt_ != std::string::npos &&
        !EndsWithNoCase(TextBefore(lineText_, genericNumberAt_), parts.nameAndExtension))
      lineNumber_ = 0;
    return;
  }
  fromLine_ = 1;
  const bool named = FileName(lineText_);
  if (genericNumberAt_ != std::string::npos &&
      !(named && EndsWithNoCase(TextBefore(lineText_, genericNumberAt_), fileName_)))
    lineNumber_ = 0;
  if (named) return;
  if (numbered && lineNumber_ != 0) {
    fromLine_ = 0;  // about the source file
    return;
  }
  lineNumber_ = 0;
  fromLine_ = 0;
}

bool OutputLineParser::LineNumber(const char* line) {
  genericNumberAt_ = std::string::npos;
  lineNumber_ = 0;
  const EditorOptions* options = EditorOptions::Instance();
  const std::string lines = options ? options->linePattern : std::string();
  bool matched = !lines.empty() && Matches(line, lines.c_str());
  if (!matched) matched = Matches(line, kLineWordPattern);
  if (!matched && Matches(line, kNumberPattern)) {
    matched = true;
    genericNumberAt_ = matcher_.matchOffset;
  }
  if (!matched) return false;
  // Copied because the next search overwrites matchText. The first run of digits counts, so
  // ":12:5: bad" gives 12 and the column is ignored.
  const std::string head(matcher_.matchText, strnlen(matcher_.matchText, kNumberSearchLength));
  if (Matches(head.c_str(), "[0-9]+"))
    lineNumber_ = static_cast<std::uint32_t>(std::strtoul(matcher_.matchText, nullptr, 10));
  return true;
}

bool OutputLineParser::FileName(const char* line) {
  fileName_.clear();
  // A dot with something after it is enough, so "3.5" passes as a name too.
  if (Matches(line, kPathPattern) || Matches(line, kNamePattern)) {
    fileName_ = matcher_.matchText;
    return true;
  }
  return false;
}
