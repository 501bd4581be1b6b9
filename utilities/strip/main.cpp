// strip: copies to standard output the lines of a file that hold any of several texts.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/dos/OutputCheck.h"
#include "utilities/strip/StripProgram.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  StripProgram program(stdout);
  const int status = program.Run(args);
  return dos::FinishOutput("strip", status);
}
