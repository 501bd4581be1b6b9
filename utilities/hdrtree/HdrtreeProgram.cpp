#include "utilities/hdrtree/HdrtreeProgram.h"

#include "platform/dos/ChangeDirectory.h"
#include "platform/dos/FullPath.h"
#include "platform/dos/PathSplit.h"
#include "utilities/hdrtree/IncludeScanner.h"

int HdrtreeProgram::Usage() {
  std::fputs(
      "usage: hdrtree [flags] filename\n\t-s  search system include files also\n\t-f  format the "
      "display output\n",
      out_);
  return kStopped;
}

int HdrtreeProgram::Run(const std::vector<std::string>& args) {
  if (args.empty() || args.size() > 3) return Usage();
  IncludeScanner::Options options;
  for (std::size_t i = 0; i + 1 < args.size(); ++i) {
    const std::string& flag = args[i];
    // Only the second character counts; the first may be anything.
    const char letter = flag.size() == 2 ? flag[1] : '\0';
    if (letter == 's' || letter == 'S') {
      options.systemIncludes = true;
    } else if (letter == 'f' || letter == 'F') {
      options.formatted = true;
    } else {
      std::fprintf(out_, "Unknown flag '%s'\n \n", flag.c_str());
      return Usage();
    }
  }

  const std::string& file = args.back();
  const std::string startFolder = dos::CurrentDirectory();
  const dos::PathSplit parts = dos::SplitPath(file);
  bool inFolder = true;
  if (!parts.dir.empty()) {
    std::string folder = parts.dir;
    if (folder.size() > 1) folder.pop_back();
    inFolder = dos::ChangeDirectory(folder);
  }

  std::fprintf(out_, "C/C++ Include File List for '%s'\n\n", file.c_str());
  const std::string name = parts.name + parts.ext;
  IncludeScanner::Result result = IncludeScanner::kNotOpened;
  if (inFolder) {
    IncludeScanner scanner(out_, options);
    result = scanner.Scan(name, false);
  } else {
    // Looking for the name here instead would list some other file.
    std::fprintf(out_, "Error when opening the file '%s'\n", name.c_str());
  }
  if (!startFolder.empty()) dos::ChangeDirectory(startFolder);

  switch (result) {
    case IncludeScanner::kScanned:
      return kListed;
    case IncludeScanner::kNotOpened:
      return kOpenFailed;
    case IncludeScanner::kTooComplex:
      return kStopped;
  }
  return kListed;
}
