#include "utilities/strip/StripProgram.h"

#include <string_view>

#include "platform/dos/TextReader.h"

void StripProgram::PrintBanner() {
  std::fputs("Text Strip Utility Version 1.00\n", out_);
  std::fputs("Copyright (C) The Vexa Project\n\n", out_);
}

void StripProgram::PrintHelp() {
  static const char* const kHelp[] = {
      "   This utility will search all lines of the given input file for the filter \n",
      "text supplied. Any lines that contain the filter text are sent to standard   \n",
      "output. You can supply multiple text filters.                                \n\n",
      "     Usage: strip <input filename> <text filter> [<text filter>...]\n\n",
      "Parameters:\n",
      "  input filename   The file read for input data\n",
      "  text filter      The text used to filter the input data (case sensitive)\n",
      "                   You can provide multiple text filters\n                \n",
      "Example: Search the 'AUTOEXEC.BAT' for all 'REM' and 'PATH' statements\n\n",
      "  strip c:\\autoexec.bat \"REM\" \"PATH\" \n",
  };
  PrintBanner();
  for (const char* line : kHelp) std::fputs(line, out_);
}

void StripProgram::PrintUsage() {
  PrintBanner();
  std::fputs("usage: strip <input filename> <text filter> [<text filter>...]\n", out_);
  std::fputs("       strip /? for more help\n", out_);
}

int StripProgram::Run(const std::vector<std::string>& args) {
  if (args.size() < 2) {
    if (args.size() == 1 && args[0].find('?') != std::string::npos)
      PrintHelp();
    else
      PrintUsage();
    return kShownHelp;
  }
  dos::TextReader input;
  if (!input.Open(args[0])) {
    std::fprintf(out_, "Error: opening input file '%s'\n", args[0].c_str());
    return kOpenFailed;
  }
  std::string_view line;
  while (input.ReadLine(line)) {
    const std::string_view text = line.ends_with('\n') ? line.substr(0, line.size() - 1) : line;
    for (std::size_t i = 1; i < args.size(); ++i) {
      if (text.find(args[i]) != std::string_view::npos) {
        std::fwrite(line.data(), 1, line.size(), out_);
        break;
      }
    }
  }
  // A read error ends the lines early; the copy is then incomplete.
  if (input.Failed()) {
    std::fprintf(out_, "Error: reading input file '%s'\n", args[0].c_str());
    return kOpenFailed;
  }
  return kProcessed;
}
