#include "utilities/grep/GrepProgram.h"

#include <algorithm>
#include <cstring>

#include "platform/dos/FileFinder.h"
#include "platform/dos/Wildcard.h"
#include "utilities/grep/GrepHelp.h"

namespace {
constexpr int kFailure = 1;
}

int GrepProgram::Usage(const char* why) {
  std::fprintf(out_, "?GREP-E-%s\n", why);
  std::fprintf(out_, "Usage: grep [-cfnv] pattern [file ...].  grep ? for help\n");
  return kFailure;
}

void GrepProgram::PrintHelp(bool patternsToo) {
  for (const char* line : GrepHelpFlags()) std::fprintf(out_, "%s\n", line);
  if (patternsToo)
    for (const char* line : GrepHelpPatterns()) std::fprintf(out_, "%s\n", line);
}

bool GrepProgram::SetFlags(std::string_view group) {
  for (const char letter : group.substr(1)) {
    switch (letter) {
      case 'c':
      case 'C':
        ++flags_.count;
        break;
      case 'f':
      case 'F':
        ++flags_.fileNames;
        break;
      case 'n':
      case 'N':
        ++flags_.numbers;
        break;
      case 'v':
      case 'V':
        ++flags_.invert;
        break;
      case 'd':
      case 'D':
        ++flags_.debug;
        break;
      case '?':
        PrintHelp(false);
        break;
      default:
        return false;
    }
  }
  return true;
}

int GrepProgram::CompilePattern(const std::string& source) {
  if (flags_.debug) std::fprintf(out_, "Pattern = \"%s\"\n", source.c_str());
  PatternError error;
  switch (pattern_.Compile(source, error)) {
    case GrepPattern::kBadPattern:
      std::fprintf(out_, "-GREP-E-%s, pattern is\"%s\"\n", error.message, source.c_str());
      std::fprintf(out_, "-GREP-E-Stopped at byte %zu, '%c'\n", error.stop, error.character);
      std::fprintf(out_, "?GREP-E-Bad pattern\n");
      return kFailure;
    case GrepPattern::kTooComplex:
      std::fprintf(out_, "Pattern too complex\n");
      return kFailure;
    default:
      break;
  }
  if (flags_.debug) std::fputs(pattern_.Listing().c_str(), out_);
  compiled_ = true;
  return 0;
}

int GrepProgram::Run(const std::vector<std::string>& args) {
  if (args.empty()) return Usage("No arguments");
  if (args.size() == 1 && args[0] == "?") {
    PrintHelp(true);
    return 0;
  }
  std::vector<const std::string*> files;
  for (const std::string& arg : args) {
    if (!arg.empty() && arg[0] == '-') {
      if (!SetFlags(arg)) return Usage("Unknown flag");
    } else if (!compiled_) {
      if (CompilePattern(arg) != 0) return kFailure;
    } else {
      files.push_back(&arg);
    }
  }
  if (!compiled_) return Usage("No pattern");
  // Flags after the pattern count too: the trace follows the final level.
  matcher_.emplace(pattern_, flags_.debug > 1 ? out_ : nullptr);

  if (files.empty()) {
    dos::TextReader input;
    input.OpenStandardInput();
    Search(input, nullptr);
    if (input.Failed()) std::fputs("standard input: read error\n", out_);
    return matcher_->Broken() || input.Failed() ? kFailure : 0;
  }
  printNames_ = flags_.fileNames == 0;
  for (const std::string* name : files) {
    if (dos::HasWildcards(*name)) {
      // Every file found is searched under its full name; one that cannot be
      // opened is reported and the others are still searched.
      dos::FileFinder finder;
      for (bool found = finder.FindFirst(*name); found; found = finder.FindNext())
        if (!SearchFile(finder.Found().path))
          std::fprintf(out_, "%s: cannot open\n", finder.Found().path.c_str());
    } else if (!SearchFile(*name)) {
      std::fprintf(out_, "%s: cannot open\n", name->c_str());
    }
    if (matcher_->Broken()) return kFailure;
  }
  if (filesSearched_ == 0) return Usage("No files found");
  return readFailed_ ? kFailure : 0;
}

bool GrepProgram::SearchFile(const std::string& name) {
  dos::TextReader input;
  if (!input.Open(name)) return false;
  ++filesSearched_;
  Search(input, printNames_ ? &name : nullptr);
  if (input.Failed()) {
    std::fprintf(out_, "%s: read error\n", name.c_str());
    readFailed_ = true;
  }
  return true;
}

void GrepProgram::Print(const std::string* name, std::uintmax_t lineNumber, std::string_view text) {
  if (name) std::fprintf(out_, "%-13s :", name->c_str());
  if (flags_.numbers) std::fprintf(out_, " %5.5ju | ", lineNumber);
  std::fwrite(text.data(), 1, text.size(), out_);
  std::fputc('\n', out_);
}

bool GrepProgram::ReportBroken() {
  if (!matcher_->Broken()) return false;
  std::fprintf(out_, "Bad op code %d\n", matcher_->BadOpcode());
  std::fprintf(out_, "Cannot happen -- match\n");
  return true;
}

void GrepProgram::Search(dos::TextReader& input, const std::string* name) {
  std::uintmax_t selected = 0;
  if (flags_.invert == 0 && !matcher_->RequiredLiteral().empty())
    selected = SearchByLiteral(input, name);
  else
    selected = SearchEveryLine(input, name);
  if (flags_.count) {
    if (name) std::fprintf(out_, "%-13s :", name->c_str());
    std::fprintf(out_, "%ju\n", selected);
  }
}

std::uintmax_t GrepProgram::SearchEveryLine(dos::TextReader& input, const std::string* name) {
  std::uintmax_t lineNumber = 0;
  std::uintmax_t selected = 0;
  // Whole lines a block at a time: one read and one CR check for many lines.
  std::string_view block;
  while (input.ReadLines(block)) {
    const char* const data = block.data();
    for (std::size_t at = 0; at < block.size();) {
      const void* lf = std::memchr(data + at, '\n', block.size() - at);
      const std::size_t end =
          lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - data) : block.size();
      const std::string_view text(data + at, end - at);
      at = end + 1;
      ++lineNumber;
      const bool matched = matcher_->Matches(text);
      if (ReportBroken()) return selected;
      if (matched == (flags_.invert != 0)) continue;
      ++selected;
      if (!flags_.count) Print(name, lineNumber, text);
    }
  }
  return selected;
}

// Only lines holding the pattern's required literal can match: find it in
// many lines at once and test just the lines it lies in.
std::uintmax_t GrepProgram::SearchByLiteral(dos::TextReader& input, const std::string* name) {
  LiteralFinder finder(matcher_->RequiredLiteral());
  std::uintmax_t linesBefore = 0;  // lines of the earlier blocks
  std::uintmax_t selected = 0;
  std::string_view block;
  bool tuned = false;
  while (input.ReadLines(block)) {
    const char* const text = block.data();
    const std::size_t size = block.size();
    if (!tuned) finder.Tune(block);
    tuned = true;
    finder.Reset(block);
    std::size_t from = 0;     // a line start: the search goes on here
    std::size_t counted = 0;  // line ends before here are in lineNumber
    std::uintmax_t lineNumber = linesBefore;
    while (from < size) {
      const std::size_t at = finder.Next(from);
      if (at == LiteralFinder::kNone) break;
      const void* before = memrchr(text + from, '\n', at - from);
      const std::size_t start =
          before ? static_cast<std::size_t>(static_cast<const char*>(before) - text) + 1 : from;
      const void* after = std::memchr(text + at, '\n', size - at);
      const std::size_t end =
          after ? static_cast<std::size_t>(static_cast<const char*>(after) - text) : size;
      const std::string_view line(text + start, end - start);
      const bool matched = matcher_->OnlyLiteral() || matcher_->Matches(line);
      if (ReportBroken()) return selected;
      if (matched) {
        ++selected;
        if (!flags_.count) {
          if (flags_.numbers) {
            lineNumber +=
                static_cast<std::uintmax_t>(std::count(text + counted, text + start, '\n')) + 1;
            counted = end + 1;
          }
          Print(name, lineNumber, line);
        }
      }
      from = end + 1;
    }
    if (flags_.numbers) {
      linesBefore += static_cast<std::uintmax_t>(std::count(text, text + size, '\n'));
      if (size > 0 && text[size - 1] != '\n') ++linesBefore;
    }
  }
  return selected;
}
