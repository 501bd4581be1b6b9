#include "utilities/hdrtree/IncludeScanner.h"

#include <algorithm>

#include "platform/dos/SearchPath.h"
#include "platform/dos/TextReader.h"
#include "utilities/hdrtree/IncludeLine.h"

namespace {

bool EqualCaseBlind(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

// Names in include lines may be written with DOS separators.
std::string OpenableName(std::string_view name) {
  std::string path(name);
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

bool OpenFile(dos::TextReader& reader, const std::string& name, bool skipCurrentDirectory) {
  const std::string path = OpenableName(name);
  if (!skipCurrentDirectory && reader.Open(path)) return true;
  const std::string found = dos::SearchEnvironment(path, "INCLUDE");
  return !found.empty() && reader.Open(found);
}

}  // namespace

const char* IncludeScanner::Prefix() const {
  static const char* const kPrefixes[] = {" ", "  |- ", "  |  |- ", "  |  |  |- ", "  |  |  |... "};
  if (!options_.formatted || depth_ <= 1) return kPrefixes[0];
  return kPrefixes[std::min(depth_, 5) - 1];
}

bool IncludeScanner::IsNew(std::string_view name) {
  for (const std::string& seen : seen_)
    if (EqualCaseBlind(seen, name)) return false;
  if (seen_.size() >= kMaxNames) {
    std::fputs("Error: Include structure is to complex to process\n", out_);
    tooComplex_ = true;
    return false;
  }
  seen_.emplace_back(name);
  return true;
}

void IncludeScanner::PrintEntry(const std::string& including, long line, std::string_view text) {
  const std::string entry = Prefix() + including;
  if (options_.formatted)
    std::fprintf(out_, "%-30.30s Line: %4.4ld  |  ", entry.c_str(), line);
  else
    std::fprintf(out_, "File:%-25.25s Line: %4.4ld  |  ", entry.c_str(), line);
  std::fwrite(text.data(), 1, text.size(), out_);
  // The last line of a file may lack its line end; the next entry still
  // starts on a line of its own.
  if (!text.ends_with('\n')) std::fputc('\n', out_);
}

IncludeScanner::Result IncludeScanner::Scan(const std::string& name, bool skipCurrentDirectory) {
  ++depth_;
  dos::TextReader reader;
  bool opened = OpenFile(reader, name, skipCurrentDirectory);
  if (opened) {
    long lineNumber = 0;
    std::string_view line;
    while (!tooComplex_ && reader.ReadLine(line)) {
      ++lineNumber;
      const IncludeName include = ParseIncludeLine(line);
      if (include.kind == IncludeName::kNone) continue;
      const std::string text(line);
      const std::string included(include.name);
      if (include.kind == IncludeName::kSystem && !options_.systemIncludes) {
        PrintEntry(name, lineNumber, text);
        continue;
      }
      if (!IsNew(included)) continue;
      PrintEntry(name, lineNumber, text);
      Scan(included, include.kind == IncludeName::kQuoted);
    }
    // A read error cuts the listing short: reported as a file that does not
    // open, so a main file that cannot be read does not end as a success.
    opened = !reader.Failed();
  }
  if (!opened) std::fprintf(out_, "Error when opening the file '%s'\n", name.c_str());
  --depth_;
  if (options_.formatted && depth_ == 1 && !tooComplex_) std::fputc('\n', out_);
  if (tooComplex_) return kTooComplex;
  return opened ? kScanned : kNotOpened;
}
