// hdrtree: lists the tree of #include files of a C or C++ source file.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/dos/OutputCheck.h"
#include "utilities/hdrtree/HdrtreeProgram.h"

int main(int argc, char** argv) {
  static char buffer[1 << 16];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
  const std::vector<std::string> args(argv + 1, argv + argc);
  HdrtreeProgram program(stdout);
  const int status = program.Run(args);
  return dos::FinishOutput("hdrtree", status);
}
