#include "macro/output/MacroOutput.h"

#include <cstdio>

void ConsoleOutput::Write(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
}

void ConsoleOutput::WriteError(std::string_view text) {
  std::fflush(stdout);
  std::fwrite(text.data(), 1, text.size(), stderr);
}

ConsoleOutput& ConsoleOutput::Instance() {
  static ConsoleOutput console;
  return console;
}
