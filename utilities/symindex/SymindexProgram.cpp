#include "utilities/symindex/SymindexProgram.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include "utilities/symindex/ArgumentExpansion.h"
#include "utilities/symindex/DeclarationIndexer.h"
#include "utilities/symindex/RefsWriter.h"
#include "utilities/symindex/TagWriter.h"

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

int SymindexProgram::Usage() {
  std::fputs("usage: symindex [flags] filenames...\n", out_);
  std::fputs("\t-s  include static functions\n", out_);
  std::fputs("\t-t  include typedefs\n", out_);
  std::fputs("\t-v  include variable declarations\n", out_);
  std::fputs("\t-r  generate a \"refs\" file, too\n", out_);
  std::fputs("\t-a  append to \"tags\", instead of overwriting\n", out_);
  return kUsage;
}

void SymindexProgram::ReportOpenError(const std::string& name, int error) {
  std::fprintf(err_, "%s: %s\n", name.c_str(), std::strerror(error));
  std::fprintf(out_, "Error opening file '%s'\n", name.c_str());
}

int SymindexProgram::Run(const std::vector<std::string>& args) {
  DeclarationIndexer::Options options;
  bool refs = false, append = false;
  std::size_t first = 0;
  for (; first < args.size() && args[first].starts_with('-'); ++first) {
    for (const char letter : std::string_view(args[first]).substr(1)) {
      switch (letter) {
        case 's':
          options.statics = true;
          break;
        case 't':
          options.types = true;
          break;
        case 'v':
          options.variables = true;
          break;
        case 'r':
          refs = true;
          break;
        case 'a':
          append = true;
          break;
        default:
          return Usage();
      }
    }
  }
  // Flags take no room in the name list; only file names count against its limit.
  std::vector<std::string> names = ExpandArguments(
      std::vector<std::string>(args.begin() + static_cast<std::ptrdiff_t>(first), args.end()),
      static_cast<std::size_t>(-1));
  if (names.empty()) return Usage();
  // Names past the limit are not dropped in silence.
  const bool tooMany = names.size() > kMaxNames;
  for (std::size_t i = kMaxNames; i < names.size(); ++i)
    std::fprintf(err_, "%s: not indexed, more than %zu files\n", names[i].c_str(), kMaxNames);
  if (tooMany) names.resize(kMaxNames);

  std::unique_ptr<std::FILE, FileCloser> refsFile;
  if (refs) {
    refsFile.reset(std::fopen("refs", append ? "a" : "w"));
    if (!refsFile) {
      ReportOpenError("refs", errno);
      return kRefsFailed;
    }
  }
  TagWriter tags(out_);
  RefsWriter refsWriter(refsFile.get());
  DeclarationIndexer indexer(tags, refsWriter, options);
  int status = kIndexed;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (!indexer.IndexFile(names[i])) {
      ReportOpenError(names[i], errno);
      status = kOpenFailed;
    }
  }
  // A "refs" cut short by a full disk must not end as a success.
  if (int error; !refsWriter.Flush(error)) {
    std::fprintf(err_, "refs: %s\n", std::strerror(error));
    return kRefsFailed;
  }
  return tooMany && status == kIndexed ? kTooManyNames : status;
}
