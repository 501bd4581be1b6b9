// symindex: writes a tags index of the declarations in C sources and headers.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/dos/OutputCheck.h"
#include "utilities/symindex/SymindexProgram.h"

int main(int argc, char** argv) {
  static char buffer[1 << 16];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
  const std::vector<std::string> args(argv + 1, argv + argc);
  SymindexProgram program(stdout, stderr);
  const int status = program.Run(args);
  return dos::FinishOutput("symindex", status);
}
