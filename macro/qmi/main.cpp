// qmi: runs one macro script from the command line.

#include "macro/interpreter/VexaMacro.h"
#include "macro/qmi/Commands.h"
#include "platform/dos/OutputCheck.h"

#include <cstdio>

namespace {

const char kBanner[] =
    "Vexa Macro Intepreter Version 1.01 \n"
    "Copyright (c) the Vexa developers. All rights reserved.\n";

const char kSyntax[] =
    "Syntax: QMI.EXE [-c] [-d] [-h] filename [<arg 1>...<arg n>]\n"
    "        -c check but don't run the macro\n"
    "        -d displays debug information\n"
    "        -h displays this help information\n";

// 0 after a run (whatever the script returned) or a clean check; 1 when the
// script could not be opened or did not parse; a fatal parse error keeps
// its own status.
int ExitStatus(const VexaMacro& macro) {
  switch (macro.Stage()) {
    case VexaMacro::kRan:
    case VexaMacro::kChecked:
      return 0;
    case VexaMacro::kParseAbandoned:
      return macro.AbandonStatus() & 0xFF;
    default:
      return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  Commands commands(argc, argv);
  std::fputs(kBanner, stdout);
  if (argc <= 1 || commands.Help()) {
    std::fputs(kSyntax, stdout);
    return 0;
  }
  std::fputs("\n", stdout);

  int status;
  {
    VexaMacro macro;
    macro.SetDebug(commands.Debug());
    macro.SetCheckOnly(commands.CheckOnly());
    macro.Argument(commands.Program());
    for (int i = 0; i < commands.FileCount(); ++i) macro.Argument(commands.File(i));
    macro.Run(commands.File(0), false);
    status = ExitStatus(macro);
  }
  return dos::FinishOutput("qmi", status);
}
