// grep: prints the lines of files (or of standard input) that match a pattern.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/dos/OutputCheck.h"
#include "utilities/grep/GrepProgram.h"

int main(int argc, char** argv) {
  static char buffer[1 << 16];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
  const std::vector<std::string> args(argv + 1, argv + argc);
  GrepProgram program(stdout);
  const int status = program.Run(args);
  return dos::FinishOutput("grep", status);
}
